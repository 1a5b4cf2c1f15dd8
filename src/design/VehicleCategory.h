#pragma once

namespace tankyard {

// The side a vehicle belongs to; the selection screen groups vehicles by it.
enum class VehicleCategory {
    AXIS = 0,
    ALLIES = 1,
};

}  // namespace tankyard
