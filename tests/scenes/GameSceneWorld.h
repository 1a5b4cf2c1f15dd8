#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "content/BuiltContent.h"
#include "content/ContentPackageLoader.h"
#include "economy/EconomyWorld.h"
#include "engine/HeadlessWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "persistence/SaveBackup.h"
#include "scenes/GameScene.h"
#include "scenes/YardBuilder.h"
#include "services/AudioManager.h"
#include "services/RecordingAttributionService.h"
#include "support/LoadStartupScene.h"
#include "ui/buildshop/UIBuildShop.h"
#include "ui/upgradeshop/UIUpgradeShop.h"
#include "vehicles/VehicleTemplate.h"

namespace tankyard::testing {

// The game scene loaded in a headless world with its widgets after the start-up scene, on the
// given store: one run of the game, operated by object path as the player would.
class GameSceneWorld {
public:
    GameSceneWorld(engine::PreferenceStore& store, SaveBackup& backup, int screenWidth = 540,
                   int screenHeight = 960,
                   std::int64_t utcNowTicks = engine::FakeClock::DEFAULT_START_TICKS)
        : headless(utcNowTicks), ui(headless.GetWorld()), automation(headless, ui) {
        headless.GetWorld().GetScreen().SetSize(screenWidth, screenHeight);
        LoadStartupScene(headless, {.attribution = &attribution,
                                    .attributionSettings = {"developer-key", "Analytics"}});
        GameScene::Register(headless.GetWorld(), {store, backup});
        headless.LoadScene(GameScene::NAME);
        money = headless.FindObjectOfType<MoneyController>();
        audio = headless.FindObjectOfType<AudioManager>();
        vehicles = headless.FindObjectOfType<VehicleModelsManager>();
        boosts = &ProductionBoostController::Instance(headless.GetWorld());
    }

    // As the vehicle selection does once the Tiger's content is there: the Tiger built in the
    // yard from the package the build made, and listed in both shops. The tutorial is not told,
    // so that it points at nothing unless a test starts it.
    Vehicle& ShowTheTiger() {
        const engine::ObjectTemplate tiger = VehicleTemplate::FromPackage(
                ContentPackageLoader::Load(BuiltContent::Package("Tiger")));
        engine::World& world = headless.GetWorld();
        Vehicle& vehicle =
                *world.Instantiate<Vehicle>(tiger, world.FindObject(YardBuilder::VEHICLE_PARENT));
        headless.FindObjectOfType<UIBuildShop>(engine::IncludeInactive::Yes)->SetVehicle(vehicle);
        headless.FindObjectOfType<UIUpgradeShop>(engine::IncludeInactive::Yes)->SetVehicle(vehicle);
        return vehicle;
    }

    [[nodiscard]] std::string Read(std::string_view path) const {
        return automation.ReadText(path);
    }

    RecordingAttributionService attribution;
    engine::HeadlessWorld headless;
    engine::UiSystem ui;
    engine::UiAutomation automation;
    MoneyController* money = nullptr;
    AudioManager* audio = nullptr;
    VehicleModelsManager* vehicles = nullptr;
    ProductionBoostController* boosts = nullptr;
};

}  // namespace tankyard::testing
