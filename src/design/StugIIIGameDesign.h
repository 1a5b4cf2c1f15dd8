#pragma once

#include "design/VehicleGameDesign.h"

namespace tankyard {

// The "StuG III" and its 22 parts.
class StugIIIGameDesign final : public VehicleGameDesign {
public:
    StugIIIGameDesign();

    std::string_view Name() const override;
    tankyard::VehicleType VehicleType() const override { return tankyard::VehicleType::STUG3; }
    VehicleCategory Category() const override { return VehicleCategory::AXIS; }
};

}  // namespace tankyard
