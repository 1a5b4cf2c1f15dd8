#include "scenes/GameScene.h"

#include <string>

#include "scenes/AudioBuilder.h"
#include "scenes/GameManagerBuilder.h"
#include "scenes/YardBuilder.h"
#include "ui/ads/AdsBuilder.h"
#include "ui/boosts/BoostsBuilder.h"
#include "ui/buildshop/BuildShopBuilder.h"
#include "ui/camera/CameraBuilder.h"
#include "ui/clicker/ClickerBuilder.h"
#include "ui/common/Widgets.h"
#include "ui/hub/HubBuilder.h"
#include "ui/hub/ShopPanelBuilder.h"
#include "ui/settings/SettingsBuilder.h"
#include "ui/timewarp/TimeWarpBuilder.h"
#include "ui/tutorial/TutorialBuilder.h"
#include "ui/upgradeshop/UpgradeShopBuilder.h"
#include "ui/vehicles/VehicleSelectBuilder.h"

namespace tankyard {

namespace {

engine::RectTransform& RectOf(engine::GameObject& widget) {
    return *widget.GetComponent<engine::RectTransform>();
}

void Build(engine::Scene& scene, GameScene::Services services) {
    BuildGameManager(scene, services.preferences, services.damagedSaveBackup);
    AudioManager& audio = BuildAudio(scene);
    BuildAds(scene, services.ads);
    BuildScreenUtils(scene);

    engine::GameObject& canvas = BuildCanvas(scene);
    BuildRotatePanel(canvas);
    engine::GameObject& hub = BuildHub(canvas);
    const ShopPanel panel = BuildShopPanel(canvas);
    UIBuildShop& buildShop = BuildShopBuilder::Build(panel.buildPage, panel.buildTab);
    UIUpgradeShop& upgradeShop = BuildUpgradeShop(panel.upgradePage, panel.upgradeTab);
    BuildSettings(canvas, hub, audio);
    engine::Button& boosts = BuildBoosts(canvas, hub);
    BuildTimeWarp(canvas, hub);
    BuildClickerMiniGame(canvas);
    const YardBuilder::Yard yard = YardBuilder::Build(scene, RectOf(canvas), RectOf(panel.panel));
    BuildViewChangeButton(hub, yard.camera);
    const VehicleSelectBuilder::Built vehicleSelect =
            VehicleSelectBuilder::Build(scene, hub, yard.vehicleParent, buildShop, upgradeShop);
    UITutorial& tutorial = BuildTutorial(canvas, {.buildShop = buildShop,
                                                  .upgradeShop = upgradeShop,
                                                  .hub = *hub.GetComponent<UIController>(),
                                                  .lastStep = boosts,
                                                  .hidden = {&vehicleSelect.openButton}});
    vehicleSelect.window.SetTutorial(&tutorial);
}

}  // namespace

void GameScene::Register(engine::World& world, Services services) {
    world.GetScenes().Register(std::string(NAME),
                               [services](engine::Scene& scene) { Build(scene, services); });
}

}  // namespace tankyard
