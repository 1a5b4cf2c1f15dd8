#pragma once

#include "Blueprint.h"

namespace tankyard {

// A boxy heavy tank: a full-width superstructure over wide tracks with interleaved wheels, a
// large slab-sided turret and a long gun with a muzzle brake.
class TigerBlueprint {
public:
    TigerBlueprint() = delete;

    static Blueprint Make();
};

}  // namespace tankyard
