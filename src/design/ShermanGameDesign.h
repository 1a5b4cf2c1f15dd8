/*
 * Fixes the vehicle's type and category inline, while the name and the parts come from constants
 * that the constructor and Name() use.
 */
#pragma once

#include "design/VehicleGameDesign.h"

namespace tankyard {

// The "Sherman" and its 22 parts.
class ShermanGameDesign final : public VehicleGameDesign {
public:
    ShermanGameDesign();

    std::string_view Name() const override;
    tankyard::VehicleType VehicleType() const override { return tankyard::VehicleType::SHERMAN; }
    VehicleCategory Category() const override { return VehicleCategory::ALLIES; }
};

}  // namespace tankyard
