#include "scenes/GameScene.h"

#include <array>
#include <string>

#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "economy/ProductionBoostController.h"
#include "engine/AudioSource.h"
#include "persistence/SaveData.h"
#include "services/AnalyticsReporter.h"
#include "services/AudioManager.h"
#include "ui/common/Widgets.h"
#include "ui/hub/HubBuilder.h"
#include "ui/settings/SettingsBuilder.h"
#include "vehicles/ProgressController.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

namespace {

using engine::GameObject;

constexpr std::string_view MUSIC_TRACK = "HubMusic";
constexpr std::array<std::string_view, 7> SOUNDS = {
        "BuyUpgradeSound", "BuyUpgradeCompleteSound", "ItemUnlockSound",  "BoostUseSound",
        "MoneyEarnSound",  "WheelSpinSound",          "WheelRewardSound",
};

void BuildGameManager(engine::Scene& scene, GameScene::Services services) {
    GameObject& manager = scene.CreateRoot(std::string(GameScene::GAME_MANAGER));
    std::vector<VehicleIconHolder> icons;
    for (const VehicleType type :
         {VehicleType::T34, VehicleType::TIGER, VehicleType::SHERMAN, VehicleType::STUG3}) {
        icons.push_back({"VEHICLE_ICONS/" + std::string(VehicleTypeName(type)), type});
    }
    auto& models = manager.AddComponent<VehicleModelsManager>(std::move(icons));
    manager.AddComponent<ProgressController>().SetVehicleModelsManager(&models);
    manager.AddComponent<MoneyController>();
    manager.AddComponent<CrystalsController>();
    manager.AddComponent<SaveData>(services.preferences, services.damagedSaveBackup);
}

AudioManager& BuildAudio(engine::Scene& scene) {
    GameObject& root = scene.CreateRoot("Audio");
    auto& audio = root.AddComponent<AudioManager>();
    const auto source = [&root](std::string_view clip, bool loop) {
        auto& audioSource = root.CreateChild(std::string(clip)).AddComponent<engine::AudioSource>();
        audioSource.SetClipName(std::string(clip));
        audioSource.SetLoop(loop);
        return &audioSource;
    };
    audio.SetMusic({source(MUSIC_TRACK, true)});
    std::vector<engine::AudioSource*> sounds;
    for (const std::string_view sound : SOUNDS) {
        sounds.push_back(source(sound, false));
    }
    audio.SetSounds(std::move(sounds));
    return audio;
}

void Build(engine::Scene& scene, engine::World& world, GameScene::Services services) {
    ProductionBoostController::Instance().SetClock(world.GetClock());
    BuildGameManager(scene, services);
    AudioManager& audio = BuildAudio(scene);
    if (services.attribution != nullptr) {
        scene.CreateRoot("Analytics")
                .AddComponent<AnalyticsReporter>(*services.attribution,
                                                 services.attributionSettings);
    }

    GameObject& canvas = BuildCanvas(scene);
    GameObject& hub = BuildHub(canvas);
    BuildSettings(canvas, hub, audio);
}

}  // namespace

void GameScene::Register(engine::World& world, Services services) {
    world.GetScenes().Register(std::string(NAME), [&world, services](engine::Scene& scene) {
        Build(scene, world, services);
    });
}

}  // namespace tankyard
