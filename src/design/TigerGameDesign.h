/*
 * Declares a final vehicle design whose own code supplies only identity and table; the base class
 * holds the price and the parts.
 */
#pragma once

#include "design/VehicleGameDesign.h"

namespace tankyard {

// The "Tiger" and its 22 parts.
class TigerGameDesign final : public VehicleGameDesign {
public:
    TigerGameDesign();

    std::string_view Name() const override;
    // Inside the class the method's name hides the enum, hence the qualified return type.
    tankyard::VehicleType VehicleType() const override { return tankyard::VehicleType::TIGER; }
    VehicleCategory Category() const override { return VehicleCategory::AXIS; }
};

}  // namespace tankyard
