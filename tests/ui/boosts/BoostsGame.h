#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/CrystalsController.h"
#include "economy/ProductionBoostController.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/UiAutomation.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "ui/boosts/BoostsPaths.h"
#include "ui/boosts/UIProductionBoost.h"

namespace tankyard::testing {

// The path of a widget of the boost button at `index` (0 for the x2 button).
inline std::string BoostButtonPath(std::size_t index, std::string_view belowButton = {}) {
    std::string path(BoostsPaths::BOOST_BUTTONS.at(index));
    if (!belowButton.empty()) {
        path += '/';
        path += belowButton;
    }
    return path;
}

// A game on a save of its own, which holds `saved` when it starts, played in frames of 0.1 s, so
// that engine time and the clock move by exactly a tenth of a second per frame.
class BoostsGame {
public:
    using Save = std::map<std::string, std::string>;

    static constexpr double FRAME_SECONDS = 0.1;
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    explicit BoostsGame(const Save& saved = {}, int screenWidth = 540, int screenHeight = 960)
        : scene(Filled(store, saved), backup, screenWidth, screenHeight),
          automation(scene.ui, [this] { Step(); }) {}

    void Step(int frames = 1) { scene.headless.Step(frames, FRAME_SECONDS); }
    void StepSeconds(double seconds) { scene.headless.StepSeconds(seconds, FRAME_SECONDS); }
    // The clock alone, as time spent away.
    void AdvanceClock(double seconds) { scene.headless.AdvanceClock(seconds); }
    [[nodiscard]] std::int64_t NowTicks() { return scene.headless.GetClock().UtcNowTicks(); }

    // Taps the button at the path, one frame per tap; fails the test when a tap goes nowhere.
    void Tap(std::string_view path, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            EXPECT_TRUE(automation.ClickButton(path)) << path;
        }
    }
    // Two taps on the button at the path that arrive in the same frame.
    void DoubleTapInOneFrame(std::string_view path) {
        const glm::vec2 button = automation.CenterOf(path);
        for (int tap = 0; tap < 2; ++tap) {
            scene.headless.GetWorld().QueuePointerEvent(
                    {.type = engine::PointerEventType::Down, .position = button});
            scene.headless.GetWorld().QueuePointerEvent(
                    {.type = engine::PointerEventType::Up, .position = button});
        }
        Step();
    }
    void OpenPanel() { Tap(BoostsPaths::OPEN_BUTTON); }

    [[nodiscard]] std::string Read(std::string_view path) const {
        return automation.ReadText(path);
    }
    [[nodiscard]] bool IsShown(std::string_view path) const {
        return automation.ReadState(path).active;
    }

    // The analytics events recorded, in order.
    [[nodiscard]] std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : scene.attribution.Events()) {
            names.push_back(event.name);
        }
        return names;
    }
    [[nodiscard]] int Played(std::string_view sound) {
        return scene.headless.GetAudio().PlayCount(std::string(sound));
    }

    [[nodiscard]] ProductionBoostController& Boosts() { return *scene.boosts; }
    [[nodiscard]] InventoryBoost& Inventory(std::size_t index) {
        return Boosts().InventoryBoosts()[index];
    }
    [[nodiscard]] CrystalsController& Crystals() {
        return *scene.headless.FindObjectOfType<CrystalsController>();
    }
    [[nodiscard]] UIProductionBoost& Panel() {
        return automation.FindWidget<UIProductionBoost>(BoostsPaths::PANEL);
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
