#include "ui/vehicles/VehicleSelectBuilder.h"

#include <string>

#include "ui/vehicles/UIVehicleSelect.h"

namespace tankyard {

void VehicleSelectBuilder::Build(engine::Scene& scene, engine::GameObject& vehicleParent,
                                 UIBuildShop& buildShop) {
    engine::GameObject& window = scene.CreateRoot(std::string(PANEL)).CreateChild("VehicleSelect");
    window.SetActive(false);
    window.AddComponent<UIVehicleSelect>(vehicleParent).SetBuildShop(&buildShop);
}

}  // namespace tankyard
