#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/EconomySaveKeys.h"
#include "economy/OfflineEarningsManager.h"
#include "engine/FakeClock.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/UiAutomation.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "ui/offline/AppPause.h"
#include "ui/offline/OfflinePaths.h"
#include "ui/offline/UIOfflineEarnings.h"

namespace tankyard::testing {

using SavedValues = std::map<std::string, std::string>;

// The saved TIME of a game left `away` before the clock of a new headless world.
inline SavedValues LeftAgo(Duration away, SavedValues saved = {}) {
    saved[std::string(EconomySaveKeys::TIME)] =
            std::to_string(engine::FakeClock::DEFAULT_START_TICKS - away.count());
    return saved;
}

// A game past the tutorial with a new game's production (1 per second, a tenth of it paid
// offline, for at most an hour) on a save that holds `saved` when the game scene loads, played in
// frames of 0.1 s. The production tick is stopped once the scene has loaded, so that the balance
// moves only by what the offline window pays.
class OfflineGame {
public:
    static constexpr double FRAME_SECONDS = 0.1;

    explicit OfflineGame(const SavedValues& saved = {}, int screenWidth = 540,
                         int screenHeight = 960)
        : scene(Filled(store, saved), backup, screenWidth, screenHeight),
          automation(scene.ui, [this] { Step(); }),
          earnings(*scene.headless.FindObjectOfType<UIOfflineEarnings>()),
          appPause(*scene.headless.FindObjectOfType<AppPause>()),
          offline(OfflineEarningsManager::Instance(scene.headless.GetWorld())) {
        scene.money->StopMoneyUpdateRoutine();
        // The window's buttons start in the frame after it opened, as a player sees it drawn
        // before tapping it.
        Step();
    }

    void Step(int frames = 1) { scene.headless.Step(frames, FRAME_SECONDS); }
    void StepSeconds(double seconds) { scene.headless.StepSeconds(seconds, FRAME_SECONDS); }

    // The application paused for `seconds` of the clock, as minimising the window does, then a
    // frame.
    void PauseFor(double seconds) {
        engine::World& world = scene.headless.GetWorld();
        world.SetApplicationPaused(true);
        scene.headless.AdvanceClock(seconds);
        world.SetApplicationPaused(false);
        Step();
    }

    [[nodiscard]] bool IsShown(std::string_view path) const {
        return automation.ReadState(path).active;
    }
    [[nodiscard]] std::string Read(std::string_view path) const {
        return automation.ReadText(path);
    }
    [[nodiscard]] std::string Cash() const { return scene.money->UserMoney().ToString(); }
    [[nodiscard]] int Crystals() const {
        return scene.headless.FindObjectOfType<CrystalsController>()->Crystals();
    }
    // How many lines of the log contain the text.
    [[nodiscard]] int Logged(std::string_view text) {
        const auto& entries = scene.headless.GetLogSink().Entries();
        return static_cast<int>(std::count_if(
                entries.begin(), entries.end(),
                [&](const auto& entry) { return entry.message.find(text) != std::string::npos; }));
    }
    [[nodiscard]] int Recorded(std::string_view event) const {
        const auto& events = scene.attribution.Events();
        return static_cast<int>(
                std::count_if(events.begin(), events.end(),
                              [&](const auto& recorded) { return recorded.name == event; }));
    }

    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    GameSceneWorld scene;
    engine::UiAutomation automation;
    UIOfflineEarnings& earnings;
    AppPause& appPause;
    OfflineEarningsManager& offline;

private:
    // The player has finished the tutorial, which keeps the window closed while it runs, unless
    // the save says otherwise.
    static engine::PreferenceStore& Filled(engine::PreferenceStore& store,
                                           const SavedValues& saved) {
        store.Set("TUTORIAL_STEP", "4");
        for (const auto& [key, value] : saved) {
            store.Set(key, value);
        }
        return store;
    }
};

}  // namespace tankyard::testing
