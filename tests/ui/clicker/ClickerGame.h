#pragma once

#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UiAutomation.h"
#include "persistence/SaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "ui/clicker/ClickerPaths.h"

namespace tankyard::testing {

// The game scene played in frames of 0.1 s, taps included, so that every wait of the challenge
// and every production tick ends exactly on a frame: the scene starts at time 0 of the
// challenge, and after StepSeconds(300) the first offer has just opened.
class ClickerGame {
public:
    static constexpr double FRAME_SECONDS = 0.1;

    ClickerGame(engine::PreferenceStore& store, SaveBackup& backup, int screenWidth = 540,
                int screenHeight = 960)
        : scene(store, backup, screenWidth, screenHeight),
          automation(scene.ui, [this] { scene.headless.Step(1, FRAME_SECONDS); }) {}

    void StepSeconds(double seconds) { scene.headless.StepSeconds(seconds, FRAME_SECONDS); }

    // Taps the button at the path, one frame per tap; fails the test when a tap goes nowhere.
    void Tap(std::string_view path, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            EXPECT_TRUE(automation.ClickButton(path)) << path;
        }
    }

    // The first tap starts the countdown, the others are counted.
    void StartChallengeAndTap(int countedTaps) {
        Tap(ClickerPaths::CHALLENGE_BUTTON, 1 + countedTaps);
    }

    // Steps until the countdown has ended and the result is shown.
    void StepUntilResult() {
        while (IsShown(ClickerPaths::CHALLENGE_BUTTON)) {
            scene.headless.Step(1, FRAME_SECONDS);
        }
    }

    [[nodiscard]] std::string Read(std::string_view path) const {
        return automation.ReadText(path);
    }
    [[nodiscard]] bool IsShown(std::string_view path) const {
        return automation.ReadState(path).active;
    }

    GameSceneWorld scene;
    engine::UiAutomation automation;
};

}  // namespace tankyard::testing
