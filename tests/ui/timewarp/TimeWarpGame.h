#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/CrystalsController.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/UiAutomation.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "ui/timewarp/TimeWarpPaths.h"
#include "ui/timewarp/UITimeWarp.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard::testing {

// The path of a widget of the crystal offer at `index` (0 for the shortest warp).
inline std::string BuyOfferPath(std::size_t index, std::string_view belowOffer = {}) {
    std::string path(TimeWarpPaths::BUY_OFFERS.at(index));
    if (!belowOffer.empty()) {
        path += '/';
        path += belowOffer;
    }
    return path;
}

// A game on a save of its own, which holds `saved` when it starts, played in frames of 0.1 s.
// A saved Tiger with 9 transmission stages produces 10 cash per second.
class TimeWarpGame {
public:
    using Save = std::map<std::string, std::string>;
    static constexpr double FRAME_SECONDS = 0.1;

    explicit TimeWarpGame(const Save& saved = {}, int screenWidth = 540, int screenHeight = 960)
        : scene(Filled(store, saved), backup, screenWidth, screenHeight),
          automation(scene.ui, [this] { Step(); }) {}

    void Step(int frames = 1) { scene.headless.Step(frames, FRAME_SECONDS); }
    void StepSeconds(double seconds) { scene.headless.StepSeconds(seconds, FRAME_SECONDS); }
    [[nodiscard]] std::int64_t NowTicks() { return scene.headless.GetClock().UtcNowTicks(); }
    // Stops the production tick, so that the balance moves only by what a warp pays.
    void StopProduction() { scene.money->StopMoneyUpdateRoutine(); }

    // Taps the button at the path, one frame per tap; fails the test when a tap goes nowhere.
    void Tap(std::string_view path) { EXPECT_TRUE(automation.ClickButton(path)) << path; }
    void OpenWindow() { Tap(TimeWarpPaths::OPEN_BUTTON); }

    [[nodiscard]] std::string Read(std::string_view path) const {
        return automation.ReadText(path);
    }
    [[nodiscard]] bool IsShown(std::string_view path) const {
        return automation.ReadState(path).active;
    }
    [[nodiscard]] std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : scene.attribution.Events()) {
            names.push_back(event.name);
        }
        return names;
    }

    [[nodiscard]] BigNumber Money() const { return scene.money->UserMoney(); }
    [[nodiscard]] CrystalsController& Crystals() {
        return *scene.headless.FindObjectOfType<CrystalsController>();
    }
    [[nodiscard]] UITimeWarp& TimeWarp() {
        return automation.FindWidget<UITimeWarp>(TimeWarpPaths::TIME_WARP);
    }
    [[nodiscard]] UITimeWarpReceiveWindow& Receive() {
        return automation.FindWidget<UITimeWarpReceiveWindow>(TimeWarpPaths::RECEIVE);
    }

    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    GameSceneWorld scene;
    engine::UiAutomation automation;

private:
    static engine::PreferenceStore& Filled(engine::PreferenceStore& store, const Save& saved) {
        for (const auto& [key, value] : saved) {
            store.Set(key, value);
        }
        return store;
    }
};

}  // namespace tankyard::testing
