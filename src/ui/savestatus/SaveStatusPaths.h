#pragma once

#include <string_view>

namespace tankyard {

// Where BuildSaveStatus puts the notice that saving fails, as paths of names from the scene root.
// Tests, tools and automation scripts find them by these; they never change meaning.
struct SaveStatusPaths {
    // UISaveStatus; always active, it takes no clicks.
    static constexpr std::string_view ROOT = "Canvas/SaveStatus";
    // Active exactly while the game's progress can't be saved.
    static constexpr std::string_view BANNER = "Canvas/SaveStatus/Banner";
    // "Progress can't be saved: the disk is full".
    static constexpr std::string_view MESSAGE_TEXT = "Canvas/SaveStatus/Banner/MessageText";
};

}  // namespace tankyard
