#pragma once

#include <string>

#include "design/VehicleType.h"

namespace tankyard {

// One record of the vehicle selection's content table: the vehicle type and the key of the
// content package its vehicle is made from ("T-34").
struct VehicleContentHolder {
    VehicleType vehicleType;
    std::string contentKey;
};

}  // namespace tankyard
