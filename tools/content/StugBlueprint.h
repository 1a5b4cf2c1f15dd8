#pragma once

#include "Blueprint.h"

namespace tankyard {

// An assault gun without a turret: a low, sloped casemate holds the gun in the hull front
// over six small road wheels and return rollers.
class StugBlueprint {
public:
    StugBlueprint() = delete;

    static Blueprint Make();
};

}  // namespace tankyard
