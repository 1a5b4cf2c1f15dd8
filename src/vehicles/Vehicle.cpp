/*
 * Both methods work straight from the part list and accept an empty one, for which the reset does
 * nothing.
 */
#include "vehicles/Vehicle.h"

#include "vehicles/VehiclePart.h"

namespace tankyard {

tankyard::VehicleType Vehicle::VehicleType() const {
    return parts_.empty() ? tankyard::VehicleType::COMING_SOON : parts_.front()->VehicleType();
}

void Vehicle::ResetProgress() {
    for (VehiclePart* part : parts_) {
        part->ResetProgress();
    }
}

}  // namespace tankyard
