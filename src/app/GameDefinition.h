#pragma once

#include "app/DataPaths.h"
#include "app/Settings.h"
#include "engine/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UiSystem.h"
#include "persistence/SaveKeyRegistry.h"

#include <functional>

namespace tankyard {

// What a scene set-up may use of the running game.
struct GameContext {
    engine::World& world;
    engine::UiSystem& ui;
    engine::PreferenceStore& preferences;
    const DataPaths& paths;
    const Settings& settings;
};

// The game that the tankyard executable runs: the executable's main() fills this in, tests fill
// it in with scenes of their own.
struct GameDefinition {
    // Registers the scenes with the world and loads the start-up scene.
    std::function<void(GameContext&)> startScenes;
    // Every key the game saves, which save export and import work with; it must live as long as
    // the process. Without it the save commands refuse to run.
    const SaveKeyRegistry* saveKeys = nullptr;
};

}  // namespace tankyard
