#pragma once

#include <string>
#include <string_view>

namespace tankyard {

// Where BuildDailyRewards puts the calendar's objects and the hub's button that opens it, as
// paths of names from the scene root. Tests, tools and automation scripts find them by these;
// they never change meaning.
struct DailyPaths {
    // Shown while a reward can be claimed.
    static constexpr std::string_view OPEN_BUTTON = "Canvas/Hub/DailyButton";
    // UIDailyRewards; always active, the window below it comes and goes.
    static constexpr std::string_view DAILY_REWARDS = "Canvas/DailyRewards";
    static constexpr std::string_view WINDOW = "Canvas/DailyRewards/Window";
    static constexpr std::string_view LIST = "Canvas/DailyRewards/Window/Panel/List";
    static constexpr std::string_view CLOSE_BUTTON = "Canvas/DailyRewards/Window/Panel/CloseButton";

    // The row of a day of the calendar, counted from 1; the reward component sits on it.
    static std::string Day(int day) {
        std::string path = "Canvas/DailyRewards/Window/Panel/List/Content/Day";
        path += std::to_string(day);
        return path;
    }
    // Shown on the row of the day that can be claimed now.
    static std::string ClaimButton(int day) { return Day(day) + "/ClaimButton"; }
    // What the day grants, "Crystals 10".
    static std::string Description(int day) { return Day(day) + "/Description"; }
};

}  // namespace tankyard
