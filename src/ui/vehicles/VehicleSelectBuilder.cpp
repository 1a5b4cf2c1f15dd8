#include "ui/vehicles/VehicleSelectBuilder.h"

#include <string>

#include "ui/vehicles/UIVehicleSelect.h"

namespace tankyard {

void VehicleSelectBuilder::Build(engine::Scene& scene, engine::GameObject& vehicleParent,
                                 UIBuildShop& buildShop, UIUpgradeShop& upgradeShop,
                                 UITutorial& tutorial) {
    engine::GameObject& window = scene.CreateRoot(std::string(PANEL)).CreateChild("VehicleSelect");
    window.SetActive(false);
    auto& select = window.AddComponent<UIVehicleSelect>(vehicleParent);
    select.SetBuildShop(&buildShop);
    select.SetUpgradeShop(&upgradeShop);
    select.SetTutorial(&tutorial);
}

}  // namespace tankyard
