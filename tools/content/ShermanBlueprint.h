#pragma once

#include "Blueprint.h"

namespace tankyard {

// A tall medium tank with a rounded upper hull and a round cast turret, a rounded
// transmission nose and bogie suspension.
class ShermanBlueprint {
public:
    ShermanBlueprint() = delete;

    static Blueprint Make();
};

}  // namespace tankyard
