/*
 * Puts the game's state and its save on one scene root. The models manager is made before the
 * progress controller, which is given a pointer to it, and the save component is added after all
 * the state components. The save component also takes the shared table of save keys.
 */
#include "scenes/GameManagerBuilder.h"

#include <string>
#include <utility>
#include <vector>

#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "persistence/SaveData.h"
#include "scenes/GameSaveKeys.h"
#include "vehicles/ProgressController.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

namespace {

std::vector<VehicleIconHolder> VehicleIcons() {
    std::vector<VehicleIconHolder> icons;
    // Icons are listed in this order, with paths such as the folder followed by the name of T34. A
    // vehicle type left out here gets no icon entry.
    for (const VehicleType type :
         {VehicleType::T34, VehicleType::TIGER, VehicleType::SHERMAN, VehicleType::STUG3}) {
        icons.push_back({"VEHICLE_ICONS/" + std::string(VehicleTypeName(type)), type});
    }
    return icons;
}

}  // namespace

void BuildGameManager(engine::Scene& scene, engine::PreferenceStore& preferences,
                      SaveBackup& damagedSaveBackup) {
    engine::GameObject& manager = scene.CreateRoot(std::string(GAME_MANAGER_ROOT));
    auto& models = manager.AddComponent<VehicleModelsManager>(VehicleIcons());
    manager.AddComponent<ProgressController>().SetVehicleModelsManager(&models);
    manager.AddComponent<MoneyController>();
    manager.AddComponent<CrystalsController>();
    manager.AddComponent<SaveData>(preferences, damagedSaveBackup, GameSaveKeys::Registry());
}

}  // namespace tankyard
