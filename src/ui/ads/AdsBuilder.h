#pragma once

#include "engine/Scene.h"
#include "services/AdsSettings.h"
#include "services/RewardedVideoService.h"
#include "ui/ads/AdsCallbacks.h"
#include "ui/ads/StandInRewardedVideoService.h"

namespace tankyard {

// What the game scene's ads are made of.
struct AdsOptions {
    AdsSettings settings;
    // Where the videos come from; it must outlive the scene. Without one the scene shows the
    // game's own stand-in videos, which behave as `standIn` says.
    RewardedVideoService* service = nullptr;
    StandInRewardedVideoService::Behaviour standIn{};
};

// Builds the scene root "Ads" at the paths of AdsPaths: a canvas above the screens holding the
// broker AdsCallbacks that screens ask for videos, the AdsManager that drives the service, the
// input blocker, and, without a service in the options, the stand-in with its video overlay.
// The canvas stays below the start-up scene's loading canvas, so the popup that says no video
// can be had is drawn, and clicked, above the blocker.
AdsCallbacks& BuildAds(engine::Scene& scene, const AdsOptions& options);

}  // namespace tankyard
