#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "services/AdsSettings.h"
#include "services/RewardedVideo.h"
#include "services/RewardedVideoNoticeQueue.h"
#include "services/RewardedVideoService.h"
#include "ui/ads/AdsCallbacks.h"

namespace tankyard {

// Owns the one rewarded video of the ads service, a component of the game scene's Ads object:
// it loads a video at start-up, reloads after every showing, and shows the video when the broker
// asks, also when the ask comes while the video is still loading.
//
// The service's notices arrive in a locked queue from any thread and are handled here, in the
// per-frame update, oldest first; a notice posted while they are being handled (a video that
// fails at once inside its load) is handled in the same update. A notice of a video that has
// been replaced is ignored. A request that hears nothing from its video for
// ANSWER_TIMEOUT_SECONDS of engine time fails as a failed load does; engine time stands still
// while the application is paused, which is where a platform's video keeps it.
class AdsManager final : public engine::Component {
public:
    static constexpr double ANSWER_TIMEOUT_SECONDS = 30.0;
    // What the broker and the log hear when the timeout ends a request.
    static constexpr std::string_view TIMEOUT_MESSAGE = "No answer from the ads service in 30 s.";

    // The service must outlive the manager.
    AdsManager(RewardedVideoService& service, AdsSettings settings);

    // Set by BuildAds before the manager awakes.
    void SetCallbacks(AdsCallbacks* callbacks) { callbacks_ = callbacks; }

    // Listens to AdsCallbacks::OnVideoAdRequested: shows the loaded video, or the one loading
    // once it has loaded, or starts a load when the last one failed. Does nothing while a show
    // is already pending or running.
    void ShowAd();
    // Replaces the video with a new one and starts loading it.
    void RequestVideo();
    static AdRequest BuildAdRequest() { return {}; }

protected:
    // Listens to the broker from the start, so that no request made in another component's
    // Start goes unheard.
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void DrainNotices();
    void HandleNotice(const RewardedVideoNoticeQueue::Entry& entry);
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward();
    void OnRewardedAdClosed();
    void FailWithoutAnswer();

    void ShowVideo();
    // Drops the video after a failed show or a timeout, so that whatever it still says is
    // ignored; the next request loads a new one.
    void AbandonVideo(const std::string& logLine, const std::string& message);
    void RestartAnswerTimeout();

    RewardedVideoService& service_;
    AdsSettings settings_;
    engine::ObjectRef<AdsCallbacks> callbacks_;
    std::shared_ptr<RewardedVideoNoticeQueue> notices_;
    std::unique_ptr<RewardedVideo> rewardedAd_;
    // The id the current video's notices carry; 0 while there is none.
    std::uint64_t rewardedAdId_ = 0;
    std::uint64_t lastVideoId_ = 0;
    bool adIsLoading_ = false;
    bool showRequested_ = false;
    // The current video has been shown: its Loaded notice, when it comes after IsLoaded was
    // already true, must not show it a second time.
    bool adIsShown_ = false;
    std::int64_t answerDeadlineTicks_ = 0;
    // Whether Awake found the broker; a release build leaves the ads inert without it.
    bool wired_ = false;
};

}  // namespace tankyard
