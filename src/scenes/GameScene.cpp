/*
 * Registers the game scene with the world and, when the scene is created, assembles it from the
 * part builders. Build calls them in order of need: the canvas, hub, shops, wheel and yard camera
 * that earlier calls return are arguments of later ones. Call order also decides which window lies
 * above another, so moving a call can change what covers what as well as the wiring.
 */
#include "scenes/GameScene.h"

#include <string>

#include "effects/EffectsBuilder.h"
#include "scenes/AudioBuilder.h"
#include "scenes/GameManagerBuilder.h"
#include "scenes/YardBuilder.h"
#include "ui/ads/AdsBuilder.h"
#include "ui/blitz/BlitzBuilder.h"
#include "ui/boosts/BoostsBuilder.h"
#include "ui/buildshop/BuildShopBuilder.h"
#include "ui/camera/CameraBuilder.h"
#include "ui/cashshop/CashShopBuilder.h"
#include "ui/clicker/ClickerBuilder.h"
#include "ui/common/Widgets.h"
#include "ui/daily/DailyRewardsBuilder.h"
#include "ui/hub/HubBuilder.h"
#include "ui/hub/ShopPanelBuilder.h"
#include "ui/offline/OfflineBuilder.h"
#include "ui/prestige/PrestigeBuilder.h"
#include "ui/savestatus/SaveStatusBuilder.h"
#include "ui/settings/SettingsBuilder.h"
#include "ui/timewarp/TimeWarpBuilder.h"
#include "ui/tutorial/TutorialBuilder.h"
#include "ui/upgradeshop/UpgradeShopBuilder.h"
#include "ui/vehicles/VehicleSelectBuilder.h"
#include "ui/wheel/UIRoulette.h"
#include "ui/wheel/WheelBuilder.h"

namespace tankyard {

namespace {

// The crystal shop's packs, sold through its store; the desktop's sandbox store grants them for
// nothing. The ids are the store's product ids and never change meaning.
const CrystalPack CRYSTAL_PACKS[] = {
        {.id = "crystals_20", .crystals = 20},
        {.id = "crystals_60", .crystals = 60},
        {.id = "crystals_150", .crystals = 150},
};

// The crystal shop's cash offers: cash in BigNumber text for a price in crystals. Bigger packs
// pay more cash per crystal, so that saving crystals up is worth it.
constexpr CashOffer CASH_OFFERS[] = {
        {.amount = "250000", .cost = 5},
        {.amount = "10000000", .cost = 25},
        {.amount = "1000000000", .cost = 100},
};

// The result of GetComponent is not tested, so the widget must already have a RectTransform.
engine::RectTransform& RectOf(engine::GameObject& widget) {
    return *widget.GetComponent<engine::RectTransform>();
}

void Build(engine::Scene& scene, GameScene::Services services) {
    BuildGameManager(scene, services.preferences, services.damagedSaveBackup);
    AudioManager& audio = BuildAudio(scene);
    AdsCallbacks& ads = BuildAds(scene, services.ads);
    BuildScreenUtils(scene);

    engine::GameObject& canvas = BuildCanvas(scene);
    BuildRotatePanel(canvas);
    engine::GameObject& hub = BuildHub(canvas);
    // The panel supplies a page and a tab for each of the two shops, which the next two calls
    // fill.
    const ShopPanel panel = BuildShopPanel(canvas);
    UIBuildShop& buildShop = BuildShopBuilder::Build(panel.buildPage, panel.buildTab);
    UIUpgradeShop& upgradeShop = BuildUpgradeShop(panel.upgradePage, panel.upgradeTab);
    BuildSettings(canvas, hub, audio);
    engine::Button& boosts = BuildBoosts(canvas, hub);
    BuildTimeWarp(canvas, hub);
    UIRoulette& wheel = BuildWheel(canvas, hub);
    // A seed is set only when the services carry one; otherwise the wheel keeps the state it was
    // built with.
    if (services.wheelSeed) {
        wheel.SetSeed(*services.wheelSeed);
    }
    engine::GameObject& daily = BuildDailyRewards(canvas, hub, wheel);
    BuildBlitz(canvas, hub);
    BuildClickerMiniGame(canvas);
    // The yard takes the rectangles of the canvas and the shop panel, so both must exist by now.
    // Its camera and vehicleParent are used further down.
    const YardBuilder::Yard yard = YardBuilder::Build(scene, RectOf(canvas), RectOf(panel.panel));
    BuildViewChangeButton(hub, yard.camera);
    const PrestigeScreen prestige = BuildPrestige(canvas, hub, upgradeShop);
    // The offline window's notice of short crystals leads to the crystal store, which must
    // therefore lie above it.
    OfflineBuilder::Build(canvas, ads);
    BuildCashShop(canvas, hub, CRYSTAL_PACKS, CASH_OFFERS);
    const VehicleSelectBuilder::Built vehicleSelect =
            VehicleSelectBuilder::Build(scene, hub, yard.vehicleParent, buildShop, upgradeShop);
    // The tutorial follows everything it refers to: both shops, the hub's controller, the boosts
    // button and the controls in its hidden list. The hub must carry a UIController, as the lookup
    // is dereferenced directly.
    UITutorial& tutorial =
            BuildTutorial(canvas, {.buildShop = buildShop,
                                   .upgradeShop = upgradeShop,
                                   .hub = *hub.GetComponent<UIController>(),
                                   .lastStep = boosts,
                                   .hidden = {&prestige.openButton, &ResetControl(canvas), &daily,
                                              &vehicleSelect.openButton}});
    // The tutorial needs the vehicle window's open button, and the window needs the tutorial. The
    // window is built first and gets its tutorial afterwards, which breaks the circle.
    vehicleSelect.window.SetTutorial(&tutorial);
    vehicleSelect.window.Listen(prestige.prestige.Prestiged, &UIVehicleSelect::ShowAnOpenVehicle);
    BuildSaveStatus(canvas);
    EffectsBuilder::Build(scene);
}

}  // namespace

void GameScene::Register(engine::World& world, Services services) {
    // The lambda runs after this call may have returned, so it captures services by copy. The
    // preference store and save backup that services leads to must still outlive the scene.
    world.GetScenes().Register(std::string(NAME),
                               [services](engine::Scene& scene) { Build(scene, services); });
}

}  // namespace tankyard
