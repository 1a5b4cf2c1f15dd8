#pragma once

#include <string_view>

#include "engine/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "persistence/SaveBackup.h"

namespace tankyard {

// The name of the scene root BuildGameManager makes.
inline constexpr std::string_view GAME_MANAGER_ROOT = "GameManager";

// The scene root holding the game's state and its save: VehicleModelsManager,
// ProgressController, MoneyController, CrystalsController and SaveData, which reads the save
// from `preferences` when the scene is created and keeps a save that fails to load in
// `damagedSaveBackup`. Both must outlive the scene.
void BuildGameManager(engine::Scene& scene, engine::PreferenceStore& preferences,
                      SaveBackup& damagedSaveBackup);

}  // namespace tankyard
