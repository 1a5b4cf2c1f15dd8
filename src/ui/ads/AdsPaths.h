#pragma once

#include <string_view>

namespace tankyard {

// Where BuildAds puts its objects, as paths of names from the scene root. Tests, tools and
// automation scripts find them by these; they never change meaning.
struct AdsPaths {
    // A canvas above the screens: AdsManager and AdsCallbacks.
    static constexpr std::string_view ADS = "Ads";
    // Active exactly while a video request is outstanding; it takes every click.
    static constexpr std::string_view INPUT_BLOCKER = "Ads/InputBlocker";
    // The game's own stand-in videos, built only when the scene is given no ads service:
    // StandInRewardedVideoService.
    static constexpr std::string_view STAND_IN = "Ads/StandIn";
    // The video on screen; active while it plays.
    static constexpr std::string_view VIDEO = "Ads/StandIn/Video";
    // "Video".
    static constexpr std::string_view VIDEO_TITLE = "Ads/StandIn/Video/Card/Title";
    // The whole seconds left, "5" down to "1".
    static constexpr std::string_view VIDEO_COUNTDOWN = "Ads/StandIn/Video/Card/Countdown";
    // Ends the video early, without the reward; label "Close".
    static constexpr std::string_view VIDEO_CLOSE_BUTTON = "Ads/StandIn/Video/Card/CloseButton";
};

}  // namespace tankyard
