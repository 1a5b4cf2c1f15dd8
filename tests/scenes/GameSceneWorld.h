#pragma once

#include <memory>
#include <string_view>

#include "economy/EconomyWorld.h"
#include "engine/HeadlessWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "persistence/SaveBackup.h"
#include "scenes/GameScene.h"
#include "services/AudioManager.h"
#include "services/RecordingAttributionService.h"
#include "support/LoadStartupScene.h"

namespace tankyard::testing {

// The game scene loaded in a headless world with its widgets after the start-up scene, on the
// given store: one run of the game, operated by object path as the player would.
class GameSceneWorld {
public:
    GameSceneWorld(engine::PreferenceStore& store, SaveBackup& backup, int screenWidth = 540,
                   int screenHeight = 960)
        : ui(headless.GetWorld()), automation(headless, ui) {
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
