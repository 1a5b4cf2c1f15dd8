#pragma once

#include "engine/Component.h"

namespace tankyard {

// A component that raises the production paid per second for a while, on top of the boosts:
// the clicker challenge's reward is one. MoneyController asks it at every payment and every
// reading of the boosted production, so the source alone decides when its factor ends. Nothing
// of it is saved: a restart ends it.
class ProductionIncreaseSource : public engine::Component {
public:
    // The factor in force now; 1 when nothing is raised.
    [[nodiscard]] virtual int ProductionIncrease() const = 0;
};

}  // namespace tankyard
