#pragma once

#include <string>
#include <string_view>

#include "design/VehicleGameDesign.h"
#include "design/VehicleType.h"

namespace tankyard {

// Where VehicleSelectBuilder puts the vehicle selection's objects and the hub's button that
// opens it, as paths of names from the scene root. Tests, tools and automation scripts find
// them by these; they never change meaning.
struct VehicleSelectPaths {
    // A canvas above the screens of the game scene and below the loading overlay; the start-up
    // sequence opens its first child.
    static constexpr std::string_view PANEL = "ChangeTankPanel";
    // UIVehicleSelect; active while the window is open.
    static constexpr std::string_view WINDOW = "ChangeTankPanel/VehicleSelect";
    static constexpr std::string_view TITLE = "ChangeTankPanel/VehicleSelect/Panel/Title";
    // The two UIVehicleCategory lists; their content holds an entry per vehicle of the side,
    // named after its type ("TIGER").
    static constexpr std::string_view AXIS = "ChangeTankPanel/VehicleSelect/Panel/Axis";
    static constexpr std::string_view AXIS_ENTRIES =
            "ChangeTankPanel/VehicleSelect/Panel/Axis/List/Content";
    static constexpr std::string_view ALLIES = "ChangeTankPanel/VehicleSelect/Panel/Allies";
    static constexpr std::string_view ALLIES_ENTRIES =
            "ChangeTankPanel/VehicleSelect/Panel/Allies/List/Content";
    // Shown while a vehicle stands in the yard; label "Close".
    static constexpr std::string_view CLOSE_BUTTON =
            "ChangeTankPanel/VehicleSelect/Panel/CloseButton";
    // The hub's button that opens the window; label "Tanks".
    static constexpr std::string_view OPEN_BUTTON = "Canvas/Hub/TanksButton";

    // The entry of a vehicle, or a widget below it ("T34", "Available/BuyButton").
    static std::string Entry(const VehicleGameDesign& vehicle, std::string_view below = {}) {
        std::string path(vehicle.Category() == VehicleCategory::AXIS ? AXIS_ENTRIES
                                                                     : ALLIES_ENTRIES);
        path += "/";
        path += VehicleTypeName(vehicle.VehicleType());
        if (!below.empty()) {
            path += "/";
            path += below;
        }
        return path;
    }
};

// Where the entry builder puts an entry's widgets, as paths below the entry. Of the three faces
// exactly one is active.
struct VehicleEntryPaths {
    // UIOpenVehicleButton, a button as large as the entry: a tap picks the vehicle.
    static constexpr std::string_view OPEN = "Open";
    static constexpr std::string_view OPEN_ICON = "Open/Icon";
    static constexpr std::string_view OPEN_NAME = "Open/Name";
    // The build progress, "52%".
    static constexpr std::string_view OPEN_PROGRESS = "Open/Progress";
    // "In the yard", shown on the vehicle that stands there.
    static constexpr std::string_view OPEN_SELECTED = "Open/Selected";
    // UIAvailableVehicleButton.
    static constexpr std::string_view AVAILABLE = "Available";
    static constexpr std::string_view AVAILABLE_ICON = "Available/Icon";
    static constexpr std::string_view AVAILABLE_NAME = "Available/Name";
    // Its label is the price, "15M".
    static constexpr std::string_view BUY_BUTTON = "Available/BuyButton";
    // UIComingSoonVehicleButton: "Coming soon".
    static constexpr std::string_view COMING_SOON = "ComingSoon";
    static constexpr std::string_view COMING_SOON_NAME = "ComingSoon/Name";
};

}  // namespace tankyard
