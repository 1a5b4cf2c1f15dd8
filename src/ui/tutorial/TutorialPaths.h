#pragma once

#include <string_view>

namespace tankyard {

// Where BuildTutorial puts the tutorial's objects, as paths of names from the scene root. Tests,
// tools and automation scripts find them by these; they never change meaning.
struct TutorialPaths {
    // UITutorial; above every other widget, it takes no taps itself.
    static constexpr std::string_view TUTORIAL = "Canvas/Tutorial";
    // The steps, each active only while it is the current one. Below each, "Pointer" lies over
    // the control the step points at, with its "Hint" text above it.
    static constexpr std::string_view STEP1 = "Canvas/Tutorial/Step1";
    static constexpr std::string_view STEP2 = "Canvas/Tutorial/Step2";
    static constexpr std::string_view STEP3 = "Canvas/Tutorial/Step3";
    static constexpr std::string_view STEP4 = "Canvas/Tutorial/Step4";
};

}  // namespace tankyard
