#include "scenes/GameScene.h"

#include <array>
#include <string>

#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "economy/ProductionBoostController.h"
#include "engine/AudioSource.h"
#include "engine/ui/Toggle.h"
#include "persistence/SaveData.h"
#include "services/AnalyticsReporter.h"
#include "services/AudioManager.h"
#include "services/UISettings.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/UIWindowButton.h"
#include "ui/common/Widgets.h"
#include "ui/hub/HubBuilder.h"
#include "vehicles/ProgressController.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

namespace {

using engine::Alignment;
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

void BuildSettings(GameObject& canvas, GameObject& hub, AudioManager& audio) {
    GameObject& window = Panel(canvas, "SettingsWindow", Stretch(), UIPalette::DIM);
    GameObject& panel =
            Panel(window, "Panel", Pin(Anchor::CENTER, {0, 0}, {400, 320}), UIPalette::PANEL);
    Label(panel, "Title",
          {.anchorMin = {0, 1},
           .anchorMax = {1, 1},
           .pivot = {0.5f, 1},
           .position = {0, -16},
           .size = {0, 48}},
          "Settings", {.fontSize = 30});

    auto& settings = window.AddComponent<UISettings>();
    settings.SetAudioManager(&audio);
    const auto toggle = [&panel](std::string name, std::string label, float y) {
        GameObject& object = Panel(panel, std::move(name), Pin(Anchor::CENTER, {0, y}, {320, 60}),
                                   UIPalette::BUTTON);
        Label(object, "Label",
              {.anchorMin = {0, 0},
               .anchorMax = {0.6f, 1},
               .pivot = {0, 0.5f},
               .position = {16, 0}},
              std::move(label), {.alignment = Alignment::MiddleLeft});
        const Placement state{.anchorMin = {0.6f, 0},
                              .anchorMax = {1, 1},
                              .pivot = {1, 0.5f},
                              .position = {-16, 0}};
        Label(object, "On", state, "On", {.alignment = Alignment::MiddleRight});
        Label(object, "Off", state, "Off", {.alignment = Alignment::MiddleRight});
        return &object;
    };
    GameObject* music = toggle("MusicToggle", "Music", 40);
    GameObject* sound = toggle("SoundToggle", "Sound", -36);
    settings.SetMusicToggle(&music->AddComponent<engine::Toggle>());
    settings.SetMusicOnRoot(music->Find("On"));
    settings.SetMusicOffRoot(music->Find("Off"));
    settings.SetSoundToggle(&sound->AddComponent<engine::Toggle>());
    settings.SetSoundOnRoot(sound->Find("On"));
    settings.SetSoundOffRoot(sound->Find("Off"));

    GameObject& close = LabelledButton(panel, "CloseButton",
                                       Pin(Anchor::BOTTOM, {0, 20}, {200, 52}), "Close", 24)
                                .button.GetGameObject();
    close.AddComponent<UIWindowButton>(window, UIWindowButton::Action::Close);
    window.SetActive(false);

    GameObject& open = LabelledButton(hub, "SettingsButton",
                                      Pin(Anchor::TOP_LEFT, {10, -124}, {120, 40}), "Settings", 18)
                               .button.GetGameObject();
    open.AddComponent<UIWindowButton>(window, UIWindowButton::Action::Open);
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
