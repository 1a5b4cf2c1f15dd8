#pragma once

#include <string>

#include "design/VehicleType.h"

namespace tankyard {

// One entry of the icon list set up with the game scene: the icon shown for a vehicle, by the
// path under which the resource store finds it.
struct VehicleIconHolder {
    std::string icon;
    VehicleType vehicleType;
};

}  // namespace tankyard
