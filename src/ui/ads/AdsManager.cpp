/*
 * Drives one rewarded video at a time between the broker and the ads service. Awake subscribes to
 * the broker, Start initializes the service and begins the first load, and Update drains the
 * notice queue before it checks the deadline. The handlers keep the loading, shown and
 * show-requested flags in step and pass rewards, closes and failures on to the broker. Growing ids
 * tie a notice to the video it came from.
 */
#include "ui/ads/AdsManager.h"

#include <utility>

#include "engine/Time.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

namespace {

using Kind = RewardedVideoNotice::Kind;

constexpr std::string_view LOG_PREFIX = "AdsManager :: ";

}  // namespace

AdsManager::AdsManager(RewardedVideoService& service, AdsSettings settings)
    : service_(service),
      settings_(std::move(settings)),
      notices_(std::make_shared<RewardedVideoNoticeQueue>()) {}

void AdsManager::Awake() {
    wired_ = engine::IsWired(*this, callbacks_.Get(), "its AdsCallbacks: build it with BuildAds");
    if (wired_) {
        Listen(callbacks_->OnVideoAdRequested, &AdsManager::ShowAd);
    }
}

void AdsManager::Start() {
    if (!wired_) {
        return;
    }
    service_.Initialize(settings_.applicationId);
    RequestVideo();
}

void AdsManager::Update() {
    if (!wired_) {
        return;
    }
    // Notices go first, so an answer from the current video that is already queued moves the
    // deadline before the check below can fail the request.
    DrainNotices();
    if (showRequested_ && GetWorld().GetTime().ElapsedTicks() >= answerDeadlineTicks_) {
        FailWithoutAnswer();
    }
}

void AdsManager::ShowAd() {
    if (showRequested_) {
        return;
    }
    showRequested_ = true;
    RestartAnswerTimeout();
    if (rewardedAd_ && rewardedAd_->IsLoaded()) {
        ShowVideo();
    } else if (!adIsLoading_) {
        RequestVideo();
    }
}

void AdsManager::RequestVideo() {
    adIsLoading_ = true;
    adIsShown_ = false;
    // Each video gets its own id: once video 1 is replaced by video 2, a late notice carrying 1 no
    // longer matches in HandleNotice.
    rewardedAdId_ = ++lastVideoId_;
    rewardedAd_ = service_.CreateRewardedVideo(settings_.rewardedVideoUnitId,
                                               RewardedVideoNotifier(notices_, rewardedAdId_));
    rewardedAd_->Load(BuildAdRequest());
}

void AdsManager::DrainNotices() {
    for (auto entries = notices_->TakeAll(); !entries.empty(); entries = notices_->TakeAll()) {
        for (const RewardedVideoNoticeQueue::Entry& entry : entries) {
            HandleNotice(entry);
        }
    }
}

void AdsManager::HandleNotice(const RewardedVideoNoticeQueue::Entry& entry) {
    if (entry.videoId != rewardedAdId_) {
        GetWorld().GetLog().Info(std::string(LOG_PREFIX) + "Ignored a notice of a replaced video.");
        return;
    }
    // A notice of the current video buys a fresh 30 seconds: one handled 20 seconds into a request
    // moves its deadline from 30 to 50.
    RestartAnswerTimeout();
    const std::string& message = entry.notice.message;
    switch (entry.notice.kind) {
        case Kind::Loaded:
            HandleRewardedAdLoaded();
            return;
        case Kind::FailedToLoad:
            HandleRewardedAdFailedToLoad(message);
            return;
        case Kind::FailedToShow:
            HandleRewardedAdFailedToShow(message);
            return;
        case Kind::EarnedReward:
            HandleUserEarnedReward();
            return;
        case Kind::Closed:
            OnRewardedAdClosed();
            return;
    }
}

void AdsManager::HandleRewardedAdLoaded() {
    adIsLoading_ = false;
    GetWorld().GetLog().Info(std::string(LOG_PREFIX) + "Reward video loaded.");
    if (showRequested_ && !adIsShown_) {
        ShowVideo();
    }
}

// No new load starts here: the next request starts one.
void AdsManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    adIsLoading_ = false;
    GetWorld().GetLog().Error("Failed to load video ad. " + message);
    showRequested_ = false;
    // A reload can fail with no request outstanding; the broker then ignores this call, as it is
    // not waiting for a video.
    callbacks_->OnAdFailed(message);
}

void AdsManager::HandleRewardedAdFailedToShow(const std::string& message) {
    AbandonVideo("Failed to show video ad. " + message, message);
}

void AdsManager::HandleUserEarnedReward() {
    GetWorld().GetLog().Info(std::string(LOG_PREFIX) + "Reward earned.");
    callbacks_->OnAdReward();
}

// The next video loads at once, watched to the end or not, so the next request finds it ready.
void AdsManager::OnRewardedAdClosed() {
    // Cleared before the reload, since a video that loads with the flag still set would be shown
    // without being asked for.
    showRequested_ = false;
    callbacks_->OnAdClosed();
    RequestVideo();
}

void AdsManager::FailWithoutAnswer() {
    AbandonVideo("Video ad request failed. " + std::string(TIMEOUT_MESSAGE),
                 std::string(TIMEOUT_MESSAGE));
}

void AdsManager::ShowVideo() {
    adIsShown_ = true;
    rewardedAd_->Show();
}

void AdsManager::AbandonVideo(const std::string& logLine, const std::string& message) {
    GetWorld().GetLog().Error(logLine);
    rewardedAd_.reset();
    // Ids start at 1, so 0 matches no video and notices still queued from the dropped one are
    // ignored.
    rewardedAdId_ = 0;
    adIsLoading_ = false;
    adIsShown_ = false;
    showRequested_ = false;
    callbacks_->OnAdFailed(message);
}

void AdsManager::RestartAnswerTimeout() {
    answerDeadlineTicks_ = GetWorld().GetTime().ElapsedTicks() +
                           engine::Time::SecondsToTicks(ANSWER_TIMEOUT_SECONDS);
}

}  // namespace tankyard
