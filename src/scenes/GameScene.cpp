#include "scenes/GameScene.h"

#include <string>

#include "economy/ProductionBoostController.h"
#include "scenes/AnalyticsBuilder.h"
#include "scenes/AudioBuilder.h"
#include "scenes/GameManagerBuilder.h"
#include "ui/common/Widgets.h"
#include "ui/hub/HubBuilder.h"
#include "ui/settings/SettingsBuilder.h"

namespace tankyard {

namespace {

void Build(engine::Scene& scene, engine::World& world, GameScene::Services services) {
    ProductionBoostController::Instance().SetClock(world.GetClock());
    BuildGameManager(scene, services.preferences, services.damagedSaveBackup);
    AudioManager& audio = BuildAudio(scene);
    if (services.attribution != nullptr) {
        BuildAnalytics(scene, *services.attribution, services.attributionSettings);
    }

    engine::GameObject& canvas = BuildCanvas(scene);
    engine::GameObject& hub = BuildHub(canvas);
    BuildSettings(canvas, hub, audio);
}

}  // namespace

void GameScene::Register(engine::World& world, Services services) {
    world.GetScenes().Register(std::string(NAME), [&world, services](engine::Scene& scene) {
        Build(scene, world, services);
    });
}

}  // namespace tankyard
