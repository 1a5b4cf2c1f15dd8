#include "TigerYard.h"

#include <cmath>
#include <utility>

#include "content/ContentPackageLoader.h"
#include "startup/StartupScene.h"
#include "ui/hub/HubPaths.h"
#include "vehicles/VehicleModelsManager.h"
#include "vehicles/VehicleTemplate.h"

namespace tankyard {
namespace {

// Part ids and the share of their stages built; every other part is not started.
constexpr std::pair<int, double> BUILT_SHARES[] = {
        {1, 1.0},  {2, 1.0},   {5, 1.0},  {17, 1.0}, {18, 1.0},  {20, 1.0},
        {21, 0.6}, {15, 0.45}, {13, 0.8}, {16, 0.3}, {11, 0.55},
};

void BuildTigerPartly(VehicleModel& tiger) {
    for (const auto& [id, share] : BUILT_SHARES) {
        VehiclePartModel& part = tiger.parts()[static_cast<std::size_t>(id - 1)];
        part.SetStage(static_cast<int32_t>(std::lround(part.StagesCount() * share)));
    }
}

// The game scene stands the yard up (camera, lights, ground); this scene adds the Tiger.
void Build(engine::Scene& scene, engine::World& world) {
    // The ring under the Tiger shows the build progress; the hub's own text would repeat it.
    if (engine::GameObject* text = world.FindObject(HubPaths::PROGRESS_TEXT)) {
        text->SetActive(false);
    }
    BuildTigerPartly(VehicleModelsManager::Instance(world)->VehicleModels().At(VehicleType::TIGER));
    const ContentPackage package =
            ContentPackageLoader::Load(ContentPackageLoader::ReadFile(TANKYARD_TIGER_PACKAGE));
    scene.AddRoot(VehicleTemplate::FromPackage(package).Build());
}

}  // namespace

void TigerYard::Load(engine::World& world, GameScene::Services services) {
    StartupScene::Register(world, {});
    GameScene::Register(world, services);
    world.GetScenes().Register(std::string(NAME),
                               [&world](engine::Scene& scene) { Build(scene, world); });
    world.GetScenes().LoadStartupScene(StartupScene::NAME);
    world.GetScenes().LoadSceneAsync(GameScene::NAME);
    world.GetScenes().LoadSceneAsync(NAME);
}

}  // namespace tankyard
