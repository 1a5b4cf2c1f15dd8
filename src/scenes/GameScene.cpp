#include "scenes/GameScene.h"

#include <string>

#include "effects/EffectsBuilder.h"
#include "scenes/AudioBuilder.h"
#include "scenes/GameManagerBuilder.h"
#include "scenes/YardBuilder.h"
#include "ui/ads/AdsBuilder.h"
#include "ui/buildshop/BuildShopBuilder.h"
#include "ui/clicker/ClickerBuilder.h"
#include "ui/common/Widgets.h"
#include "ui/hub/HubBuilder.h"
#include "ui/hub/ShopPanelBuilder.h"
#include "ui/offline/OfflineBuilder.h"
#include "ui/settings/SettingsBuilder.h"
#include "ui/vehicles/VehicleSelectBuilder.h"

namespace tankyard {

namespace {

void Build(engine::Scene& scene, GameScene::Services services) {
    BuildGameManager(scene, services.preferences, services.damagedSaveBackup);
    AudioManager& audio = BuildAudio(scene);
    AdsCallbacks& ads = BuildAds(scene, services.ads);

    engine::GameObject& canvas = BuildCanvas(scene);
    engine::GameObject& hub = BuildHub(canvas);
    const ShopPanel panel = BuildShopPanel(canvas);
    UIBuildShop& buildShop = BuildShopBuilder::Build(panel.buildPage, panel.buildTab);
    BuildSettings(canvas, hub, audio);
    BuildClickerUpgradeWindow(canvas, hub);
    BuildClickerMiniGame(canvas);
    OfflineBuilder::Build(canvas, ads);
    VehicleSelectBuilder::Build(scene, YardBuilder::Build(scene), buildShop);
    EffectsBuilder::Build(scene);
}

}  // namespace

void GameScene::Register(engine::World& world, Services services) {
    world.GetScenes().Register(std::string(NAME),
                               [services](engine::Scene& scene) { Build(scene, services); });
}

}  // namespace tankyard
