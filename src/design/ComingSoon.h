#pragma once

#include "design/VehicleGameDesign.h"

namespace tankyard {

// Placeholder entry for a vehicle that is not in the game yet: no price, no parts, and never
// one of GameDesign::VEHICLES().
class ComingSoon final : public VehicleGameDesign {
public:
    explicit ComingSoon(VehicleCategory category);

    std::string_view Name() const override { return "Coming soon"; }
    tankyard::VehicleType VehicleType() const override {
        return tankyard::VehicleType::COMING_SOON;
    }
    VehicleCategory Category() const override { return category_; }

private:
    VehicleCategory category_;
};

}  // namespace tankyard
