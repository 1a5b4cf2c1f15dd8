#pragma once

#include <string_view>

namespace tankyard {

// Where BuildBlitz puts the blitz game's objects and the hub's button that opens it, as paths of
// names from the scene root. Tests, tools and automation scripts find them by these; they never
// change meaning.
struct BlitzPaths {
    // Shown while a game is available.
    static constexpr std::string_view OPEN_BUTTON = "Canvas/Hub/BlitzButton";
    // UIBlitz; always active, the windows below it come and go.
    static constexpr std::string_view BLITZ = "Canvas/Blitz";
    // The introductions: the first while there is no record of 50 taps, else the record's.
    static constexpr std::string_view FIRST_TIME_WINDOW = "Canvas/Blitz/FirstTimeWindow";
    static constexpr std::string_view FIRST_TIME_START_BUTTON =
            "Canvas/Blitz/FirstTimeWindow/Panel/StartButton";
    static constexpr std::string_view FIRST_TIME_CLOSE_BUTTON =
            "Canvas/Blitz/FirstTimeWindow/Panel/CloseButton";
    static constexpr std::string_view BEAT_RECORD_WINDOW = "Canvas/Blitz/BeatRecordWindow";
    static constexpr std::string_view BEAT_RECORD_START_BUTTON =
            "Canvas/Blitz/BeatRecordWindow/Panel/StartButton";
    static constexpr std::string_view BEAT_RECORD_CLOSE_BUTTON =
            "Canvas/Blitz/BeatRecordWindow/Panel/CloseButton";
    // UIBlitzTapWindow; a game starts each time it is enabled.
    static constexpr std::string_view TAP_WINDOW = "Canvas/Blitz/TapWindow";
    // "Your previous record: 60".
    static constexpr std::string_view PREVIOUS_ATTEMPT_TEXT =
            "Canvas/Blitz/TapWindow/Panel/PreviousAttemptText";
    static constexpr std::string_view COUNTDOWN = "Canvas/Blitz/TapWindow/Panel/Countdown";
    static constexpr std::string_view COUNTDOWN_TEXT =
            "Canvas/Blitz/TapWindow/Panel/Countdown/CountdownText";
    static constexpr std::string_view TAPPING = "Canvas/Blitz/TapWindow/Panel/Tapping";
    // "Time left: 10s".
    static constexpr std::string_view TIME_LEFT_TEXT =
            "Canvas/Blitz/TapWindow/Panel/Tapping/TimeLeftText";
    static constexpr std::string_view TAP_COUNT_TEXT =
            "Canvas/Blitz/TapWindow/Panel/Tapping/TapCountText";
    static constexpr std::string_view TAP_BUTTON = "Canvas/Blitz/TapWindow/Panel/Tapping/TapButton";
    static constexpr std::string_view PROGRESS = "Canvas/Blitz/TapWindow/Panel/Progress";
    static constexpr std::string_view DOUBLE_BOOST_ICON =
            "Canvas/Blitz/TapWindow/Panel/Progress/DoubleBoostIcon";
    // UIBlitzResultWindow.
    static constexpr std::string_view WIN_WINDOW = "Canvas/Blitz/WinWindow";
    static constexpr std::string_view FIRST_PRIZE_ONLY_MESSAGE =
            "Canvas/Blitz/WinWindow/Panel/FirstPrizeOnlyMessage";
    static constexpr std::string_view BOTH_PRIZES_MESSAGE =
            "Canvas/Blitz/WinWindow/Panel/BothPrizesMessage";
    static constexpr std::string_view TIME_WARP_ICON = "Canvas/Blitz/WinWindow/Panel/TimeWarpIcon";
    static constexpr std::string_view WIN_CLOSE_BUTTON = "Canvas/Blitz/WinWindow/Panel/CloseButton";
    static constexpr std::string_view LOSE_WINDOW = "Canvas/Blitz/LoseWindow";
    static constexpr std::string_view LOSE_CLOSE_BUTTON =
            "Canvas/Blitz/LoseWindow/Panel/CloseButton";
};

}  // namespace tankyard
