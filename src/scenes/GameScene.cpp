#include "scenes/GameScene.h"

#include <string>
#include <string_view>

#include "scenes/AudioBuilder.h"
#include "scenes/GameManagerBuilder.h"
#include "scenes/YardBuilder.h"
#include "ui/ads/AdsBuilder.h"
#include "ui/buildshop/BuildShopBuilder.h"
#include "ui/clicker/ClickerBuilder.h"
#include "ui/common/Widgets.h"
#include "ui/hub/HubBuilder.h"
#include "ui/hub/HubPaths.h"
#include "ui/hub/ShopPanelBuilder.h"
#include "ui/settings/SettingsBuilder.h"
#include "ui/tutorial/TutorialBuilder.h"
#include "ui/upgradeshop/UpgradeShopBuilder.h"
#include "ui/camera/CameraBuilder.h"
#include "ui/vehicles/VehicleSelectBuilder.h"

namespace tankyard {

namespace {

engine::RectTransform& RectOf(engine::GameObject& widget) {
    return *widget.GetComponent<engine::RectTransform>();
}

// A landscape screen is too short for the shop panel at the bottom: it stands at the right
// side, full height, and the hub keeps to the view left of it, its clicker back at the bottom.
void PlaceForLandscape(engine::GameObject& hub, engine::GameObject& shopPanel) {
    PlaceInLandscape(shopPanel, {.anchorMin = {1, 0},
                                 .anchorMax = {1, 1},
                                 .pivot = {1, 0.5f},
                                 .size = {LANDSCAPE_BUILD_PANEL_WIDTH, 0}});
    PlaceInLandscape(hub, {.anchorMin = {0, 0},
                           .anchorMax = {1, 1},
                           .pivot = {0, 0.5f},
                           .size = {-LANDSCAPE_BUILD_PANEL_WIDTH, 0}});
    const std::string_view clicker = HubPaths::CLICKER_BUTTON.substr(HubPaths::HUB.size() + 1);
    if (engine::GameObject* button = hub.Find(clicker)) {
        PlaceInLandscape(*button, Pin(Anchor::BOTTOM, {0, 32}, {300, 96}));
    }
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
    PlaceForLandscape(hub, panel.panel);
    UIBuildShop& buildShop = BuildShopBuilder::Build(panel.buildPage, panel.buildTab);
    UIUpgradeShop& upgradeShop = BuildUpgradeShop(panel.upgradePage, panel.upgradeTab);
    BuildSettings(canvas, hub, audio);
    BuildClickerMiniGame(canvas);
    const YardBuilder::Yard yard = YardBuilder::Build(scene, RectOf(canvas), RectOf(panel.panel));
    BuildViewChangeButton(hub, yard.camera);
    const VehicleSelectBuilder::Built vehicleSelect =
            VehicleSelectBuilder::Build(scene, hub, yard.vehicleParent, buildShop, upgradeShop);
    UITutorial& tutorial =
            BuildTutorial(canvas, {.buildShop = buildShop,
                                   .upgradeShop = upgradeShop,
                                   .hub = *hub.GetComponent<UIController>(),
                                   .lastStep = *hub.Find("SettingsButton")->GetComponent<engine::Button>(),
                                   .hidden = {&vehicleSelect.openButton}});
    vehicleSelect.window.SetTutorial(&tutorial);
}

}  // namespace

void GameScene::Register(engine::World& world, Services services) {
    world.GetScenes().Register(std::string(NAME),
                               [services](engine::Scene& scene) { Build(scene, services); });
}

}  // namespace tankyard
