#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/UiAutomation.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "ui/clicker/ClickerPaths.h"
#include "ui/hub/HubPaths.h"
#include "ui/upgradeshop/UpgradeShopPaths.h"

namespace tankyard::testing {

// The path of a widget of the clicker row in the upgrade shop.
inline std::string ShopItemPath(std::string_view belowRow) {
    std::string path(UpgradeShopPaths::CLICKER);
    path += '/';
    path += belowRow;
    return path;
}

// A game on a save of its own, which holds `saved` when it starts, played in frames of 0.1 s,
// taps included, so that every wait of the challenge and every production tick ends exactly on
// a frame: the scene starts at time 0 of the challenge, and after StepSeconds(300) the first
// offer has just opened.
class ClickerGame {
public:
    static constexpr double FRAME_SECONDS = 0.1;

    explicit ClickerGame(const std::map<std::string, std::string>& saved = {},
                         int screenWidth = 540, int screenHeight = 960)
        : scene(Filled(store, saved), backup, screenWidth, screenHeight),
          automation(scene.ui, [this] { scene.headless.Step(1, FRAME_SECONDS); }) {}

    void StepSeconds(double seconds) { scene.headless.StepSeconds(seconds, FRAME_SECONDS); }

    // Taps the button at the path, one frame per tap; fails the test when a tap goes nowhere.
    void Tap(std::string_view path, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            EXPECT_TRUE(automation.ClickButton(path)) << path;
        }
    }

    // Turns the upgrade tab on, which makes the shop's rows the first time, and lets the rows
    // start.
    void OpenUpgradeShop() {
        EXPECT_TRUE(automation.ClickToggle(HubPaths::UPGRADE_TAB));
        scene.headless.Step(1, FRAME_SECONDS);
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

    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    GameSceneWorld scene;
    engine::UiAutomation automation;

private:
    static engine::PreferenceStore& Filled(engine::PreferenceStore& store,
                                           const std::map<std::string, std::string>& saved) {
        for (const auto& [key, value] : saved) {
            store.Set(key, value);
        }
        return store;
    }
};

}  // namespace tankyard::testing
