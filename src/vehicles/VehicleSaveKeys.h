#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "design/VehicleType.h"

namespace tankyard {

class SaveKeyRegistry;
class VehicleModel;

// The saved keys of the vehicles: which are open, and for each vehicle of the map its stage list
// and its upgrade list, which are read and written together. Their owner is the game scene's
// VehicleModelsManager, which the save needs (OwnerRule::Required).
class VehicleSaveKeys {
public:
    // Stage list and upgrade list of one vehicle.
    using PartsStrings = std::pair<std::string, std::string>;

    static constexpr std::string_view OPEN_VEHICLES = "OPEN_VEHICLES";
    // Followed by the vehicle type's name: BUILT_PARTS_TIGER, UPGRADES_T34.
    static constexpr std::string_view BUILT_PARTS_ = "BUILT_PARTS_";
    static constexpr std::string_view UPGRADES_ = "UPGRADES_";

    VehicleSaveKeys() = delete;

    [[nodiscard]] static std::string BuiltPartsKey(VehicleType type);
    [[nodiscard]] static std::string UpgradesKey(VehicleType type);

    static void Register(SaveKeyRegistry& keys);

    // Parts after the last built one are left out; a part at stage 0 before a built one is
    // written as 0 in both lists, whatever its upgrade level.
    [[nodiscard]] static PartsStrings GetBuiltPartsString(const VehicleModel& vehicle);
};

}  // namespace tankyard
