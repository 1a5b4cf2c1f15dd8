/*
 * Declares a final vehicle design that adds a constructor and three identity answers; price and
 * parts are kept by the base class.
 */
#pragma once

#include "design/VehicleGameDesign.h"

namespace tankyard {

// The "T-34" and its 22 parts.
class T34GameDesign final : public VehicleGameDesign {
public:
    T34GameDesign();

    std::string_view Name() const override;
    // The return type is qualified because the method's own name hides the enum inside the class.
    tankyard::VehicleType VehicleType() const override { return tankyard::VehicleType::T34; }
    VehicleCategory Category() const override { return VehicleCategory::ALLIES; }
};

}  // namespace tankyard
