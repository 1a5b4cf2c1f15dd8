#include "scenes/GameScene.h"

#include <array>
#include <string>

#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "engine/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "persistence/SaveData.h"
#include "scenes/GameSaveKeys.h"
#include "scenes/UICurrencyTexts.h"
#include "scenes/UIWindowButton.h"
#include "services/AnalyticsReporter.h"
#include "services/AudioManager.h"
#include "services/UISettings.h"
#include "ui/shops/UIController.h"
#include "vehicles/ProgressController.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

namespace {

using engine::Alignment;
using engine::GameObject;
using glm::vec2;

constexpr std::string_view MUSIC_TRACK = "HubMusic";
constexpr std::array<std::string_view, 7> SOUNDS = {
        "BuyUpgradeSound", "BuyUpgradeCompleteSound", "ItemUnlockSound",  "BoostUseSound",
        "MoneyEarnSound",  "WheelSpinSound",          "WheelRewardSound",
};

const engine::Color PANEL = {0.12f, 0.14f, 0.12f, 0.92f};
const engine::Color BUTTON = {0.85f, 0.62f, 0.18f, 1.0f};
const engine::Color DIM = {0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color ACCENT = {0.98f, 0.74f, 0.28f, 1.0f};
const engine::Color CRYSTAL = {0.47f, 0.76f, 0.96f, 1.0f};
const engine::Color INCOME = {0.58f, 0.84f, 0.38f, 1.0f};

// Where a widget sits in its parent: anchors, pivot, the pivot's offset (y up) and the size.
struct Placement {
    vec2 anchorMin;
    vec2 anchorMax;
    vec2 pivot;
    vec2 position;
    vec2 size;
};

constexpr Placement Stretch() {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}
constexpr Placement Corner(vec2 corner, vec2 position, vec2 size) {
    return {corner, corner, corner, position, size};
}

GameObject& Widget(GameObject& parent, std::string name, const Placement& placement) {
    GameObject& object = parent.CreateChild(std::move(name));
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetAnchoredPosition(placement.position);
    rect.SetSizeDelta(placement.size);
    return object;
}

engine::Text& Label(GameObject& parent, std::string name, const Placement& placement,
                    std::string text, float fontSize, Alignment alignment) {
    auto& label = Widget(parent, std::move(name), placement).AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

GameObject& Panel(GameObject& parent, std::string name, const Placement& placement,
                  const engine::Color& color) {
    GameObject& object = Widget(parent, std::move(name), placement);
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetCornerRadius(12.0f);
    return object;
}

engine::Button& LabelledButton(GameObject& parent, std::string name, const Placement& placement,
                               std::string text, float fontSize) {
    GameObject& object = Panel(parent, std::move(name), placement, BUTTON);
    Label(object, "Text", Stretch(), std::move(text), fontSize, Alignment::MiddleCenter);
    return object.AddComponent<engine::Button>();
}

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
    manager.AddComponent<SaveData>(services.preferences, services.damagedSaveBackup,
                                   GameSaveKeys::Registry());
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

engine::Text& Colored(engine::Text& text, const engine::Color& color) {
    text.SetColor(color);
    return text;
}

// The hub: a top bar with the balances and the production, the build progress below it and the
// clicker at the bottom. The bar is the hub's first child, so it is drawn beneath the texts.
void BuildHub(GameObject& canvas) {
    GameObject& hub = Widget(canvas, "Hub", Stretch());
    Panel(hub, "TopBar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 104}}, PANEL);
    Colored(Label(hub, "CashIcon", Corner({0, 1}, {24, -18}, {32, 52}), "$", 36,
                  Alignment::MiddleLeft),
            ACCENT);
    Colored(Label(hub, "CrystalsCaption", Corner({1, 1}, {-24, -70}, {160, 28}), "crystals", 18,
                  Alignment::MiddleRight),
            CRYSTAL);

    auto& currencies = hub.AddComponent<UICurrencyTexts>();
    currencies.SetCashText(&Label(hub, "CashText", Corner({0, 1}, {56, -18}, {260, 52}), "", 36,
                                  Alignment::MiddleLeft));
    currencies.SetCrystalsText(
            &Colored(Label(hub, "CrystalsText", Corner({1, 1}, {-24, -18}, {160, 48}), "", 32,
                           Alignment::MiddleRight),
                     CRYSTAL));

    auto& controller = hub.AddComponent<UIController>();
    controller.SetProductionText(
            &Colored(Label(hub, "ProductionText", Corner({0, 1}, {24, -72}, {280, 28}), "", 20,
                           Alignment::MiddleLeft),
                     INCOME));
    controller.SetProgressText(&Label(hub, "ProgressText",
                                      {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -126}, {160, 44}}, "",
                                      30, Alignment::MiddleCenter));
    engine::Button& clicker = LabelledButton(
            hub, "ClickerButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 32}, {300, 104}}, "", 34);
    controller.SetClickerButton(&clicker);
    controller.SetClickerButtonText(
            clicker.GetGameObject().Find("Text")->GetComponent<engine::Text>());
}

void BuildSettings(GameObject& canvas, AudioManager& audio) {
    GameObject& window = Panel(canvas, "SettingsWindow", Stretch(), DIM);
    GameObject& panel = Panel(window, "Panel", Corner({0.5f, 0.5f}, {0, 0}, {400, 320}), PANEL);
    Label(panel, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -16}, {0, 48}}, "Settings", 30,
          Alignment::MiddleCenter);

    auto& settings = window.AddComponent<UISettings>();
    settings.SetAudioManager(&audio);
    const auto toggle = [&panel](std::string name, std::string label, float y) {
        GameObject& object =
                Panel(panel, std::move(name), Corner({0.5f, 0.5f}, {0, y}, {320, 60}), BUTTON);
        Label(object, "Label", {{0, 0}, {0.6f, 1}, {0, 0.5f}, {16, 0}, {0, 0}}, std::move(label),
              24, Alignment::MiddleLeft);
        const Placement state{{0.6f, 0}, {1, 1}, {1, 0.5f}, {-16, 0}, {0, 0}};
        Label(object, "On", state, "On", 24, Alignment::MiddleRight);
        Label(object, "Off", state, "Off", 24, Alignment::MiddleRight);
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

    GameObject& close =
            LabelledButton(panel, "CloseButton", Corner({0.5f, 0}, {0, 20}, {200, 52}), "Close", 24)
                    .GetGameObject();
    close.AddComponent<UIWindowButton>(window, UIWindowButton::Action::Close);
    window.SetActive(false);

    GameObject* hub = canvas.Find("Hub");
    GameObject& open = LabelledButton(*hub, "SettingsButton", Corner({0, 1}, {10, -124}, {120, 40}),
                                      "Settings", 18)
                               .GetGameObject();
    open.AddComponent<UIWindowButton>(window, UIWindowButton::Action::Open);
}

void Build(engine::Scene& scene, GameScene::Services services) {
    BuildGameManager(scene, services);
    AudioManager& audio = BuildAudio(scene);
    if (services.attribution != nullptr) {
        scene.CreateRoot("Analytics")
                .AddComponent<AnalyticsReporter>(*services.attribution,
                                                 services.attributionSettings);
    }

    GameObject& canvas = scene.CreateRoot("Canvas");
    auto& rect = canvas.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    canvas.AddComponent<engine::Canvas>();
    BuildHub(canvas);
    BuildSettings(canvas, audio);
}

}  // namespace

void GameScene::Register(engine::World& world, Services services) {
    world.GetScenes().Register(std::string(NAME),
                               [services](engine::Scene& scene) { Build(scene, services); });
}

}  // namespace tankyard
