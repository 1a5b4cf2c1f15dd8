#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/buildshop/UIBuildShop.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/upgradeshop/UIUpgradeShop.h"

namespace tankyard {

// Builds the vehicle selection window's root: an object named ChangeTankPanel whose first child,
// inactive until the start-up sequence activates it, holds UIVehicleSelect.
//
// Objects by path from the scene roots (stable for tests and tools):
//
//   ChangeTankPanel                 the start-up sequence looks it up by name
//   ChangeTankPanel/VehicleSelect   UIVehicleSelect
class VehicleSelectBuilder {
public:
    static constexpr std::string_view PANEL = "ChangeTankPanel";
    static constexpr std::string_view WINDOW = "ChangeTankPanel/VehicleSelect";

    VehicleSelectBuilder() = delete;

    // `vehicleParent` is where the window places the vehicle, and `buildShop` and `upgradeShop`
    // the shops it shows the vehicle's parts in; all must live as long as the scene.
    static void Build(engine::Scene& scene, engine::GameObject& vehicleParent,
                      UIBuildShop& buildShop, UIUpgradeShop& upgradeShop, UITutorial& tutorial);
};

}  // namespace tankyard
