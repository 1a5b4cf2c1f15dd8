/*
 * Puts the three economy components on a single root object, in the order boost, prestige, offline
 * earnings, and hands nothing back to the caller.
 */
#include "startup/ServicesBuilder.h"

#include <string>

#include "economy/OfflineEarningsManager.h"
#include "economy/PrestigeManager.h"
#include "economy/ProductionBoostController.h"

namespace tankyard {

void ServicesBuilder::Build(engine::Scene& scene) {
    engine::GameObject& services = scene.CreateRoot(std::string(SERVICES));
    services.AddComponent<ProductionBoostController>();
    services.AddComponent<PrestigeManager>();
    services.AddComponent<OfflineEarningsManager>();
}

}  // namespace tankyard
