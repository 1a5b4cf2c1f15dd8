#pragma once

#include <string_view>

namespace tankyard {

// Where BuildPrestige puts the prestige window's objects and the hub's button that opens it, as
// paths of names from the scene root. Tests, tools and automation scripts find them by these;
// they never change meaning.
struct PrestigePaths {
    // The hub's button; its label is the current multiplier, "x1.03", or "MAX".
    static constexpr std::string_view OPEN_BUTTON = "Canvas/Hub/PrestigeButton";
    // UIPrestige; always active, the window below it comes and goes.
    static constexpr std::string_view PANEL = "Canvas/PrestigePanel";
    // Inactive until opened.
    static constexpr std::string_view WINDOW = "Canvas/PrestigePanel/Window";
    // The multiplier now, "x1", and after a prestige, "x1.03".
    static constexpr std::string_view CURRENT_TEXT =
            "Canvas/PrestigePanel/Window/Panel/CurrentText";
    static constexpr std::string_view NEXT_TEXT = "Canvas/PrestigePanel/Window/Panel/NextText";
    // "Restart your production with x1.03 more cash per second."
    static constexpr std::string_view MESSAGE_TEXT =
            "Canvas/PrestigePanel/Window/Panel/MessageText";
    // The prestiges done so far, "2".
    static constexpr std::string_view TIMES_TEXT = "Canvas/PrestigePanel/Window/Panel/TimesText";
    // Interactable while a prestige would raise the multiplier.
    static constexpr std::string_view APPLY_BUTTON =
            "Canvas/PrestigePanel/Window/Panel/ApplyButton";
    static constexpr std::string_view CLOSE_BUTTON =
            "Canvas/PrestigePanel/Window/Panel/CloseButton";
};

}  // namespace tankyard
