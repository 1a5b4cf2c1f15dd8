#pragma once

#include "economy/UserBoost.h"

namespace tankyard {

// A boost of the boost panel's inventory, which the player can also buy one use of.
class InventoryBoost : public UserBoost {
public:
    InventoryBoost(unsigned boostId, Decimal boostMultiplier, Duration boostDuration, int cost)
        : UserBoost(boostId, boostMultiplier, boostDuration), cost_(cost) {}

    // Crystals for one more use; 0 for the free boost.
    [[nodiscard]] int Cost() const { return cost_; }

private:
    int cost_;
};

}  // namespace tankyard
