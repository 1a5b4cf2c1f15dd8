#pragma once

#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Scene.h"
#include "ui/buildshop/UIBuildShop.h"
#include "ui/upgradeshop/UIUpgradeShop.h"
#include "ui/vehicles/UIVehicleSelect.h"
#include "ui/vehicles/VehicleContentHolder.h"
#include "ui/vehicles/VehicleSelectPaths.h"

namespace tankyard {

// Builds the vehicle selection window at the paths of VehicleSelectPaths, on a canvas of its own
// above every screen of the game scene and below the loading overlay, which covers it during a
// switch; and the hub's button that opens it. The window is built closed: the start-up sequence
// opens it once the game scene has loaded.
//
// The window holds a column per side, the axis on the left and the allies on the right, each a
// list that scrolls when its entries do not fit, the title above them and the close button
// below. On a portrait screen it stands across the middle, as tall as two entries a side need;
// on a landscape one it takes the whole height.
class VehicleSelectBuilder {
public:
    // Above the game scene's canvas (order 0), below the loading canvas.
    static constexpr int SORTING_ORDER = 40;
    static constexpr float ENTRY_HEIGHT = 112;
    static constexpr float ENTRY_SPACING = 10;

    // What the scene composes the window with.
    struct Built {
        UIVehicleSelect& window;
        // The hub's button that opens the window, for the tutorial to hide while it runs.
        engine::GameObject& openButton;
    };

    VehicleSelectBuilder() = delete;

    // `vehicleParent` is where the window places the vehicle, and `buildShop` and `upgradeShop`
    // the shops it shows the vehicle's parts in; all must live as long as the scene.
    static Built Build(engine::Scene& scene, engine::GameObject& hub,
                       engine::GameObject& vehicleParent, UIBuildShop& buildShop,
                       UIUpgradeShop& upgradeShop);
    // The recipe of one entry, named "Entry" until its category names it after its vehicle.
    static engine::ObjectTemplate EntryTemplate();
    // A record per vehicle of the design data: its content package is named as the vehicle.
    static std::vector<VehicleContentHolder> VehicleContents();
};

}  // namespace tankyard
