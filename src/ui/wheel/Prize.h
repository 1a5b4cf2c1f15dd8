#pragma once

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "ui/wheel/PrizeType.h"

namespace tankyard {

// One segment of the prize wheel.
struct Prize {
    PrizeType prizeType = PrizeType::SPINS;
    // Spins for SPINS, seconds of production for TIME_WARP, crystals for CRYSTALS; the boost
    // kinds ignore it.
    int prizeAmount = 0;
    // The relative chance of the prize; a negative one counts as 0.
    int weight = 0;
    // A point of the segment, a child of the wheel's turning object, so that it turns with it.
    engine::ObjectRef<engine::GameObject> target;
};

}  // namespace tankyard
