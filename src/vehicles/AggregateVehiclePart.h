#pragma once

#include <span>
#include <vector>

#include "vehicles/VehiclePart.h"

namespace tankyard {

// A part shown by several sub-parts (left and right, every wheel): each write goes to the model
// first and then to every sub-part in order, so each of them redraws. The sub-parts carry the
// aggregate's id and vehicle type.
class AggregateVehiclePart final : public VehiclePart {
public:
    // Set in the content; the sub-parts live on the aggregate's children.
    AggregateVehiclePart(int32_t id, tankyard::VehicleType vehicleType,
                         std::vector<VehiclePart*> subParts);

    [[nodiscard]] std::span<VehiclePart* const> SubParts() const { return subParts_; }

    void SetStage(int32_t value) override;
    void SetUpgradeLevel(int32_t value) override;
    void ResetProgress() override;

private:
    std::vector<VehiclePart*> subParts_;
};

}  // namespace tankyard
