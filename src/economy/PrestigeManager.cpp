/*
 * Finds the world's prestige service and reads the multiplier from the boost table's prestige
 * entry, so changing prestigeTimes alone does not change what GetCurrentPrestige returns.
 */
#include "economy/PrestigeManager.h"

#include "economy/ProductionBoostController.h"
#include "economy/WorldService.h"

namespace tankyard {

PrestigeManager& PrestigeManager::Instance(const engine::World& world) {
    return FindWorldService<PrestigeManager>(world, "PrestigeManager");
}

Decimal PrestigeManager::GetCurrentPrestige() const {
    return ProductionBoostController::Instance(GetWorld())
            .GetBoostMultiplier(ProductionBoostController::PRESTIGE_BOOST_ID);
}

}  // namespace tankyard
