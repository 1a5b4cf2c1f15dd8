#include "ui/ads/StandInRewardedVideoService.h"

#include <utility>

#include "engine/ObjectRef.h"
#include "engine/World.h"

namespace tankyard {

namespace {

using Kind = RewardedVideoNotice::Kind;

}  // namespace

// The game's handle on one stand-in video. It holds the service weakly: the game may keep the
// handle a moment longer than the scene keeps the service.
class StandInRewardedVideoService::StandInVideo final : public RewardedVideo {
public:
    StandInVideo(StandInRewardedVideoService& service, RewardedVideoNotifier notifier)
        : service_(&service), notifier_(std::move(notifier)) {}

    void Load(const AdRequest& /*request*/) override {
        if (!service_) {
            return;
        }
        loaded_ = service_->FindsVideo();
        if (loaded_) {
            notifier_.Post({Kind::Loaded, ""});
        } else {
            notifier_.Post({Kind::FailedToLoad, std::string(NO_FILL_MESSAGE)});
        }
    }

    [[nodiscard]] bool IsLoaded() const override { return loaded_; }

    void Show() override {
        if (!service_) {
            return;
        }
        loaded_ = false;
        service_->Play(notifier_);
    }

private:
    engine::ObjectRef<StandInRewardedVideoService> service_;
    RewardedVideoNotifier notifier_;
    bool loaded_ = false;
};

StandInRewardedVideoService::StandInRewardedVideoService(const Widgets& widgets,
                                                         Behaviour behaviour)
    : screen_(&widgets.screen),
      countdownText_(&widgets.countdownText),
      closeButton_(&widgets.closeButton),
      behaviour_(behaviour) {}

void StandInRewardedVideoService::Initialize(const std::string& /*applicationId*/) {
    GetWorld().GetLog().Info(
            "StandInRewardedVideoService :: Rewarded videos are the game's own stand-in, as the "
            "settings ads_fill and ads_fail_show say.");
}

std::unique_ptr<RewardedVideo> StandInRewardedVideoService::CreateRewardedVideo(
        const std::string& /*unitId*/, RewardedVideoNotifier notifier) {
    return std::make_unique<StandInVideo>(*this, std::move(notifier));
}

void StandInRewardedVideoService::Start() {
    Listen(closeButton_->onClick, &StandInRewardedVideoService::OnCloseButtonClick);
}

bool StandInRewardedVideoService::FindsVideo() {
    return std::bernoulli_distribution(behaviour_.fillRate)(random_);
}

void StandInRewardedVideoService::Play(const RewardedVideoNotifier& notifier) {
    if (behaviour_.failShow) {
        notifier.Post({Kind::FailedToShow, std::string(SHOW_FAILURE_MESSAGE)});
        return;
    }
    playing_ = notifier;
    screen_->SetActive(true);
    shownInFrame_ = GetWorld().GetTime().FrameCount();
    countdown_ = StartRoutine(CountDown());
}

engine::Routine StandInRewardedVideoService::CountDown() {
    for (int secondsLeft = VIDEO_SECONDS; secondsLeft > 0; --secondsLeft) {
        countdownText_->SetText(std::to_string(secondsLeft));
        co_await engine::WaitForSeconds{1};
    }
    EndVideo(Watched::ToTheEnd);
}

// A click in the frame the video appeared in was meant for the button that asked for it: the
// second tap of a double tap, which would otherwise close the video at once.
void StandInRewardedVideoService::OnCloseButtonClick() {
    if (GetWorld().GetTime().FrameCount() == shownInFrame_) {
        return;
    }
    StopRoutine(countdown_);
    EndVideo(Watched::No);
}

void StandInRewardedVideoService::EndVideo(Watched watched) {
    screen_->SetActive(false);
    const RewardedVideoNotifier notifier = *std::exchange(playing_, std::nullopt);
    if (watched == Watched::ToTheEnd) {
        notifier.Post({Kind::EarnedReward, ""});
    }
    notifier.Post({Kind::Closed, ""});
}

}  // namespace tankyard
