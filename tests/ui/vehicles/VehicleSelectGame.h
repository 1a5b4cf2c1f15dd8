#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "design/GameDesign.h"
#include "economy/MoneyController.h"
#include "engine/HeadlessWorld.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameScene.h"
#include "services/RecordingAttributionService.h"
#include "startup/StartupScene.h"
#include "support/PartIcons.h"
#include "ui/loading/LoadingBuilder.h"
#include "ui/loading/UILoadingPanel.h"
#include "ui/vehicles/ScriptedDownloadManager.h"
#include "ui/vehicles/UIVehicleSelect.h"
#include "ui/vehicles/VehicleSelectPaths.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard::testing {

// A run of the game from the moment the start-up sequence opens the vehicle selection, under
// the general overlay it left up, with the content answers in the test's hands. The save holds
// `saved` at the start; unless it says otherwise the tutorial is over, so that the hub's Tanks
// button shows. Played in frames of 0.1 s.
class VehicleSelectGame {
public:
    using Saved = std::map<std::string, std::string>;

    static constexpr double FRAME_SECONDS = 0.1;

    explicit VehicleSelectGame(const Saved& saved = {})
        : ui(headless.GetWorld()), automation(headless, ui) {
        store.Set("TUTORIAL_STEP", "4");
        for (const auto& [key, value] : saved) {
            store.Set(key, value);
        }
        headless.GetWorld().GetScreen().SetSize(540, 960);
        ProvidePartIcons(headless);
        headless.LoadStartupScene(std::string(StartupScene::NAME), [this](engine::Scene& scene) {
            StartupScene::Build(scene, {.attribution = &attribution,
                                        .attributionSettings = {"developer-key", "Analytics"}});
            downloads = &scene.CreateRoot("Content").AddComponent<ScriptedDownloadManager>();
        });
        GameScene::Register(headless.GetWorld(), {store, backup});
        headless.LoadScene(GameScene::NAME);
        money = headless.FindObjectOfType<MoneyController>();
        models = headless.FindObjectOfType<VehicleModelsManager>(engine::IncludeInactive::Yes);
        headless.FindObjectOfType<UILoadingPanel>()->ShowGeneralLoading();
        automation.Find(VehicleSelectPaths::WINDOW).SetActive(true);
        window = automation.Find(VehicleSelectPaths::WINDOW).GetComponent<UIVehicleSelect>();
        Step();
    }

    void Step(int frames = 1) { headless.Step(frames, FRAME_SECONDS); }
    // Until the overlay's delayed hide is over, so that taps reach the screens again.
    void WaitForTheOverlay() { headless.StepSeconds(1.5, FRAME_SECONDS); }

    // The download asked for completes, and the overlay lifts.
    void Place() {
        downloads->CompleteDownload();
        Step();
        WaitForTheOverlay();
    }

    static const VehicleGameDesign& Design(VehicleType type) {
        return *GameDesign::VEHICLES_BY_TYPE().at(type);
    }
    static std::string Entry(VehicleType type, std::string_view below = {}) {
        return VehicleSelectPaths::Entry(Design(type), below);
    }

    [[nodiscard]] bool IsShown(std::string_view path) const {
        return automation.ReadState(path).active;
    }
    [[nodiscard]] bool IsInteractable(std::string_view path) const {
        const auto state = automation.ReadState(path);
        return state.active && state.interactable.value_or(false);
    }
    [[nodiscard]] std::string Read(std::string_view path) const {
        return automation.ReadText(path);
    }
    [[nodiscard]] bool IsWindowOpen() const { return IsShown(VehicleSelectPaths::WINDOW); }

    // The types of the vehicles in the world's scenes, left out those on their way out.
    [[nodiscard]] std::vector<VehicleType> VehiclesInTheYard() {
        std::vector<VehicleType> types;
        for (const Vehicle* vehicle :
             headless.GetWorld().FindObjectsOfType<Vehicle>(engine::IncludeInactive::Yes)) {
            types.push_back(vehicle->VehicleType());
        }
        return types;
    }
    // The names of the analytics events recorded so far.
    [[nodiscard]] std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : attribution.Events()) {
            names.push_back(event.name);
        }
        return names;
    }
    void SetCash(const BigNumber& cash) { money->SetUserMoney(cash); }
    [[nodiscard]] std::string Cash() const { return money->UserMoney().ToString(); }

    RecordingAttributionService attribution;
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    engine::HeadlessWorld headless;
    engine::UiSystem ui;
    engine::UiAutomation automation;
    ScriptedDownloadManager* downloads = nullptr;
    MoneyController* money = nullptr;
    VehicleModelsManager* models = nullptr;
    UIVehicleSelect* window = nullptr;
};

}  // namespace tankyard::testing
