#pragma once

#include "Blueprint.h"

namespace tankyard {

// A medium tank of sloped armour: a steep glacis, sloped hull sides and rear, a sloped turret
// set forward and five large road wheels.
class T34Blueprint {
public:
    T34Blueprint() = delete;

    static Blueprint Make();
};

}  // namespace tankyard
