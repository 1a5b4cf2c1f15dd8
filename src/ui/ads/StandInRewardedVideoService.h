#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/RewardedVideo.h"
#include "services/RewardedVideoNotifier.h"
#include "services/RewardedVideoService.h"

namespace tankyard {

// Our own stand-in for a mobile ads service, as the desktop game plays it: its rewarded "video"
// is a full-screen overlay with a countdown of VIDEO_SECONDS and a close button. Played to the
// end it earns the reward and closes; closed early it earns nothing. Whether a load finds a
// video and whether a show fails are the player's settings, so every path of the ads flow can be
// reached by hand. The overlay is made of engine widgets, which the desktop draws like any
// screen and which headless runs, tests and automation scripts see and click.
//
// It is a component of the game scene's Ads object and answers on the game's thread: a load at
// once, inside the call.
class StandInRewardedVideoService final : public engine::Component, public RewardedVideoService {
public:
    static constexpr int VIDEO_SECONDS = 5;
    static constexpr std::string_view NO_FILL_MESSAGE = "No video available (ads_fill).";
    static constexpr std::string_view SHOW_FAILURE_MESSAGE =
            "The video could not be shown (ads_fail_show).";

    struct Behaviour {
        // The share of loads that find a video, 0 to 1: 1 always, 0 never.
        double fillRate = 1.0;
        // Every show fails.
        bool failShow = false;
    };

    // The overlay, made by BuildAds; its widgets must live as long as the service (they are its
    // object's descendants).
    struct Widgets {
        // Active while a video plays.
        engine::GameObject& screen;
        engine::Text& countdownText;
        engine::Button& closeButton;
    };

    StandInRewardedVideoService(const Widgets& widgets, Behaviour behaviour);

    // The stand-in has no account, so the application id is not needed.
    void Initialize(const std::string& applicationId) override;
    [[nodiscard]] std::unique_ptr<RewardedVideo> CreateRewardedVideo(
            const std::string& unitId, RewardedVideoNotifier notifier) override;

protected:
    void Start() override;

private:
    class StandInVideo;

    [[nodiscard]] bool FindsVideo();
    void Play(const RewardedVideoNotifier& notifier);
    engine::Routine CountDown();
    void OnCloseButtonClick();
    enum class Watched { No, ToTheEnd };
    void EndVideo(Watched watched);

    engine::GameObject* screen_;
    engine::Text* countdownText_;
    engine::Button* closeButton_;
    Behaviour behaviour_;
    std::mt19937 random_{std::random_device{}()};
    // The notifier of the video on screen.
    std::optional<RewardedVideoNotifier> playing_;
    engine::RoutineHandle countdown_;
    std::uint64_t shownInFrame_ = 0;
};

}  // namespace tankyard
