#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "persistence/SaveBackup.h"
#include "ui/ads/AdsBuilder.h"

namespace tankyard {

// The game scene "GAME": the economy, the vehicle models and the save on one object, the audio
// sources, and the screens on a canvas laid out by anchors, so that they fit a 540x960 portrait
// screen and a landscape one alike. Loading it reads the save before any component starts; from
// then on production ticks once per second and the save is written every frame.
//
// The scene's roots, each made by its builder, and where the paths of their objects are
// published (stable for tests, tools and automation scripts):
//
//   GameManager   scenes/GameManagerBuilder.h   the models, the currencies and the save
//   Audio         scenes/AudioBuilder.h         AudioManager, one AudioSource per clip
//   Ads           ui/ads/AdsPaths.h             the rewarded videos' broker, manager, input
//                                               blocker and, without an ads service, the
//                                               stand-in's video
//   ScreenUtils   ui/camera/CameraPaths.h     tells of the screen's orientation changes
//   Canvas        ui/camera/CameraPaths.h     the rotate panel beneath every widget, the
//                                               view button on the hub
//                 ui/hub/HubPaths.h             the hub and the shop panel, which a landscape
//                                               screen shows at its right side
//                 ui/settings/SettingsPaths.h   the settings window and its hub button
//                 ui/clicker/ClickerPaths.h     the clicker upgrade window and its hub button,
//                                               the clicker challenge
//                 ui/boosts/BoostsPaths.h       the boost panel and its hub button
//                 ui/timewarp/TimeWarpPaths.h   the time-warp window, its hub button and the
//                                               shared receive window
//   Camera, LightRig, Ground, YardCanvas, Yard
//                 scenes/YardBuilder.h          the yard the vehicle stands in
//   ChangeTankPanel
//                 ui/vehicles/VehicleSelectPaths.h
//                                               the vehicle selection window, which the
//                                               start-up sequence activates, and its hub
//                                               button
class GameScene {
public:
    static constexpr std::string_view NAME = "GAME";

    // The platform's services the scene works with; each must outlive the world.
    struct Services {
        engine::PreferenceStore& preferences;
        // Where a save that fails to load is kept before a new one starts.
        SaveBackup& damagedSaveBackup;
        // The rewarded videos' service and identifiers; without a service the scene shows the
        // game's own stand-in videos.
        AdsOptions ads{};
        // Fixes the prize wheel's picks; without it they come from the device's random source.
        std::optional<std::uint32_t> wheelSeed{};
    };

    GameScene() = delete;

    // Registers the scene under NAME with the world's scene manager. Load it in addition to the
    // start-up scene, which holds the economy's services and must be loaded first.
    static void Register(engine::World& world, Services services);
};

}  // namespace tankyard
