#pragma once

#include <string_view>

#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "persistence/SaveBackup.h"
#include "services/AttributionService.h"
#include "services/AttributionSettings.h"

namespace tankyard {

// The game scene "GAME": the economy, the vehicle models and the save on one object, the audio
// sources, and the hub on a canvas laid out by anchors, so that it fits a 540x960 portrait
// screen and a landscape one alike. Loading it reads the save before any component starts; from
// then on production ticks once per second and the save is written every frame.
//
// Objects by path from the scene roots (stable for tests and tools):
//
//   GameManager                              VehicleModelsManager, ProgressController,
//                                            MoneyController, CrystalsController, SaveData
//   Audio                                    AudioManager; one child AudioSource per clip,
//                                            named after it ("HubMusic", "BuyUpgradeSound", ...)
//   Analytics                                AnalyticsReporter, when the services name a service
//   Canvas/Hub                               the hub: ui/hub/HubPaths.h
//   Canvas/SettingsWindow                    the settings window, and its button on the hub:
//                                            ui/settings/SettingsPaths.h
class GameScene {
public:
    static constexpr std::string_view NAME = "GAME";

    static constexpr std::string_view GAME_MANAGER = "GameManager";

    // The platform's services the scene works with; each must outlive the world.
    struct Services {
        engine::PreferenceStore& preferences;
        // Where a save that fails to load is kept before a new one starts.
        SaveBackup& damagedSaveBackup;
        // The attribution service the analytics events are reported to, with its account
        // values; without a service nothing is reported.
        AttributionService* attribution = nullptr;
        AttributionSettings attributionSettings{};
    };

    GameScene() = delete;

    // Registers the scene under NAME with the world's scene manager. The boost table reads the
    // world's UTC clock from the first load of the scene on.
    static void Register(engine::World& world, Services services);
};

}  // namespace tankyard
