#include "ui/ads/AdsCallbacks.h"

#include <stdexcept>
#include <utility>

#include "engine/Wiring.h"
#include "engine/World.h"
#include "services/AnalyticsEvents.h"

namespace tankyard {

namespace {

constexpr std::string_view LOG_PREFIX = "AdsCallbacks :: ";

}  // namespace

AdsCallbacks& AdsCallbacks::Instance(const engine::World& world) {
    auto* callbacks = world.FindObjectOfType<AdsCallbacks>(engine::IncludeInactive::Yes);
    if (callbacks == nullptr) {
        throw std::logic_error(
                "AdsCallbacks is missing: build the game scene's Ads object with BuildAds");
    }
    return *callbacks;
}

void AdsCallbacks::Awake() {
    popup_ = GetWorld().FindObjectOfType<UIPopup>(engine::IncludeInactive::Yes);
    wired_ = engine::IsWired(*this, inputBlocker_, "its input blocker: build it with BuildAds") &&
             engine::IsWired(*this, popup_.Get(),
                             "the popup: load the start-up scene before the game scene");
}

void AdsCallbacks::ShowVideoAd(RewardCallback onRewardCallback) {
    if (!wired_) {
        return;
    }
    if (request_ != Request::None) {
        GetWorld().GetLog().Warning(std::string(LOG_PREFIX) +
                                    "Refused a video request: another one is outstanding.");
        return;
    }
    request_ = Request::WaitingForVideo;
    onRewardCallback_ = std::move(onRewardCallback);
    inputBlocker_->SetActive(true);
    SetAppPauseEnabled(false);
    OnVideoAdRequested.Raise();
}

void AdsCallbacks::OnAdReward() {
    if (request_ == Request::WaitingForVideo) {
        request_ = Request::RewardEarned;
        return;
    }
    const char* why = request_ == Request::RewardEarned ? "the video's reward is already in"
                                                        : "no video is waiting for one";
    GetWorld().GetLog().Warning(std::string(LOG_PREFIX) + "Ignored a reward notice: " + why + ".");
}

void AdsCallbacks::OnAdClosed() {
    AnalyticsEvents::ad_closed.Raise();
    if (request_ == Request::WaitingForVideo) {
        request_ = Request::Ending;
    }
}

// Only a request still waiting for its video hears of a failure. One whose flow has already
// ended, or is ending, has nobody waiting any more: the reload that follows every close can fail
// before the next update has taken the blocker down.
void AdsCallbacks::OnAdFailed(const std::string& error) {
    if (request_ != Request::WaitingForVideo) {
        return;
    }
    request_ = Request::ShowingFailure;
    AnalyticsEvents::ad_failed.Raise(error);
    // The popup belongs to the start-up scene and outlives this broker.
    popup_->Show(std::string(NO_ADS_MESSAGE), [self = engine::ObjectRef<AdsCallbacks>(this)] {
        if (self) {
            self->request_ = Request::Ending;
        }
    });
}

// The flow ends before the reward runs, so a reward that throws cannot leave the blocker up.
void AdsCallbacks::Update() {
    if (request_ == Request::RewardEarned) {
        const RewardCallback reward = std::exchange(onRewardCallback_, {});
        EndRequest();
        RunReward(reward);
    } else if (request_ == Request::Ending) {
        EndRequest();
    }
}

void AdsCallbacks::EndRequest() {
    request_ = Request::None;
    onRewardCallback_ = {};
    inputBlocker_->SetActive(false);
    SetAppPauseEnabled(true);
}

void AdsCallbacks::RunReward(const RewardCallback& reward) {
    if (reward.IsOwnerGone()) {
        GetWorld().GetLog().Info(std::string(LOG_PREFIX) +
                                 "Dropped a reward: the screen that asked for it is gone.");
        return;
    }
    reward();
}

void AdsCallbacks::SetAppPauseEnabled(bool enabled) {
    if (appPause_) {
        appPause_->SetEnabled(enabled);
    }
}

}  // namespace tankyard
