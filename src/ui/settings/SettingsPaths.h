#pragma once

#include <string_view>

namespace tankyard {

// Where BuildSettings puts the settings window's objects and the hub's button that opens it, as
// paths of names from the scene root. Tests, tools and automation scripts find them by these;
// they never change meaning.
struct SettingsPaths {
    // The hub's button that opens the window.
    static constexpr std::string_view OPEN_BUTTON = "Canvas/Hub/SettingsButton";
    // UISettings; inactive until opened.
    static constexpr std::string_view WINDOW = "Canvas/SettingsWindow";
    static constexpr std::string_view MUSIC_TOGGLE = "Canvas/SettingsWindow/Panel/MusicToggle";
    static constexpr std::string_view SOUND_TOGGLE = "Canvas/SettingsWindow/Panel/SoundToggle";
    // Of each switch exactly one of its two objects is active, the one naming its state.
    static constexpr std::string_view MUSIC_ON = "Canvas/SettingsWindow/Panel/MusicToggle/On";
    static constexpr std::string_view MUSIC_OFF = "Canvas/SettingsWindow/Panel/MusicToggle/Off";
    static constexpr std::string_view SOUND_ON = "Canvas/SettingsWindow/Panel/SoundToggle/On";
    static constexpr std::string_view SOUND_OFF = "Canvas/SettingsWindow/Panel/SoundToggle/Off";
    static constexpr std::string_view CLOSE_BUTTON = "Canvas/SettingsWindow/Panel/CloseButton";
    // Opens the confirmation; the reset itself is only behind it.
    static constexpr std::string_view RESET_BUTTON = "Canvas/SettingsWindow/Panel/ResetButton";
    // Over the settings panel, inactive until asked for.
    static constexpr std::string_view RESET_CONFIRMATION =
            "Canvas/SettingsWindow/ResetConfirmation";
    // ResetButton: resets and closes the confirmation. The cancel button only closes it.
    static constexpr std::string_view RESET_CONFIRM_BUTTON =
            "Canvas/SettingsWindow/ResetConfirmation/Panel/ConfirmButton";
    static constexpr std::string_view RESET_CANCEL_BUTTON =
            "Canvas/SettingsWindow/ResetConfirmation/Panel/CancelButton";
};

}  // namespace tankyard
