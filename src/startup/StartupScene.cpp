#include "startup/StartupScene.h"

#include <string>

#include "economy/OfflineEarningsManager.h"
#include "economy/PrestigeManager.h"
#include "economy/ProductionBoostController.h"

namespace tankyard {

namespace {

void BuildServices(engine::Scene& scene) {
    engine::GameObject& services = scene.CreateRoot(std::string(StartupScene::SERVICES));
    services.AddComponent<ProductionBoostController>();
    services.AddComponent<PrestigeManager>();
    services.AddComponent<OfflineEarningsManager>();
}

}  // namespace

void StartupScene::Build(engine::Scene& scene) {
    BuildServices(scene);
}

}  // namespace tankyard
