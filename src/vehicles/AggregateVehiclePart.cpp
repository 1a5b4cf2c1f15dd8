/*
 * Each override runs the base version for the aggregate itself, then passes the same value to the
 * sub-parts through the virtual call, so a sub-part's own override runs too.
 */
#include "vehicles/AggregateVehiclePart.h"

#include <utility>

namespace tankyard {

// The pointers are used later without a check, so none may be null.
AggregateVehiclePart::AggregateVehiclePart(int32_t id, tankyard::VehicleType vehicleType,
                                           std::vector<VehiclePart*> subParts)
    : VehiclePart(id, vehicleType), subParts_(std::move(subParts)) {}

void AggregateVehiclePart::SetStage(int32_t value) {
    VehiclePart::SetStage(value);
    for (VehiclePart* subPart : subParts_) {
        subPart->SetStage(value);
    }
}

void AggregateVehiclePart::SetUpgradeLevel(int32_t value) {
    VehiclePart::SetUpgradeLevel(value);
    for (VehiclePart* subPart : subParts_) {
        subPart->SetUpgradeLevel(value);
    }
}

void AggregateVehiclePart::ResetProgress() {
    VehiclePart::ResetProgress();
    for (VehiclePart* subPart : subParts_) {
        subPart->ResetProgress();
    }
}

}  // namespace tankyard
