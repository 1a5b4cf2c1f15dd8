#pragma once

#include <filesystem>
#include <vector>

#include "content/ContentPackage.h"
#include "content/ContentPackageLoader.h"
#include "engine/HeadlessWorld.h"
#include "vehicles/ProgressController.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleModelsManager.h"
#include "vehicles/VehicleTemplate.h"

namespace tankyard {

// The Tiger package the build made.
inline const ContentPackage& TigerPackage() {
    static const ContentPackage package = ContentPackageLoader::Load(ContentPackageLoader::ReadFile(
            std::filesystem::path(TANKYARD_BINARY_DIR) / "content" / "TIGER.glb"));
    return package;
}

// A headless world with what the game scene gives a vehicle: the models manager and the
// progress controller, loaded.
class VehicleSceneWorld {
public:
    VehicleSceneWorld() {
        headless.RegisterScene("GAME", [](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateRoot("GameManager");
            std::vector<VehicleIconHolder> icons;
            for (const VehicleType type :
                 {VehicleType::T34, VehicleType::TIGER, VehicleType::SHERMAN, VehicleType::STUG3}) {
                icons.push_back({"icon", type});
            }
            auto& manager = object.AddComponent<VehicleModelsManager>(std::move(icons));
            object.AddComponent<ProgressController>().SetVehicleModelsManager(&manager);
        });
        headless.LoadScene("GAME");
        manager = VehicleModelsManager::Instance(headless.GetWorld());
        progress = headless.FindObjectOfType<ProgressController>();
    }

    // Places the Tiger and steps the frame in which its parts start.
    Vehicle& ShowTiger() {
        Vehicle* vehicle = headless.GetWorld().Instantiate<Vehicle>(
                VehicleTemplate::FromPackage(TigerPackage()));
        headless.Step();
        return *vehicle;
    }

    VehicleModel& TigerModel() { return manager->VehicleModels().At(VehicleType::TIGER); }

    engine::HeadlessWorld headless;
    VehicleModelsManager* manager = nullptr;
    ProgressController* progress = nullptr;
};

}  // namespace tankyard
