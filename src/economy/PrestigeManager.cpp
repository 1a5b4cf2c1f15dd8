#include "economy/PrestigeManager.h"

#include "economy/ProductionBoostController.h"

namespace tankyard {

namespace {

PrestigeManager& Slot() {
    static PrestigeManager instance;
    return instance;
}

}  // namespace

PrestigeManager& PrestigeManager::Instance() {
    return Slot();
}

void PrestigeManager::Reset() {
    Slot() = PrestigeManager();
}

Decimal PrestigeManager::GetCurrentPrestige() const {
    return ProductionBoostController::Instance().GetBoostMultiplier(
            ProductionBoostController::PRESTIGE_BOOST_ID);
}

}  // namespace tankyard
