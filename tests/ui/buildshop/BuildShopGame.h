#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "economy/MoneyController.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "ui/buildshop/BuildShopPaths.h"
#include "ui/buildshop/UIBuildShop.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard::testing {

// A new game with the built Tiger standing in the yard and listed in the build shop, played in
// frames of 0.1 s. The ids are the Tiger's: 1 Transmission, 2 Engine, 3 Turret Base (10 plus
// 1 per stage built, after 200 Transmission and 100 Engine).
class BuildShopGame {
public:
    static constexpr int TRANSMISSION = 1;
    static constexpr int ENGINE = 2;
    static constexpr int TURRET_BASE = 3;

    BuildShopGame() : scene(store, backup) {
        vehicle = &scene.ShowTheTiger();
        shop = scene.headless.FindObjectOfType<UIBuildShop>();
        Step();
    }

    void Step(int frames = 1) { scene.headless.Step(frames, 0.1); }

    // The path of a widget of a part's row.
    static std::string RowPath(int partId, std::string_view below = {}) {
        std::string path = std::string(BuildShopPaths::ROWS) + "/" + UIBuildShop::RowName(partId);
        if (!below.empty()) {
            path += "/";
            path += below;
        }
        return path;
    }

    [[nodiscard]] std::string Read(int partId, std::string_view below) const {
        return scene.automation.ReadText(RowPath(partId, below));
    }
    [[nodiscard]] bool IsShown(int partId, std::string_view below) const {
        return scene.automation.ReadState(RowPath(partId, below)).active;
    }
    [[nodiscard]] bool CanBuy(int partId) const {
        const auto state = scene.automation.ReadState(RowPath(partId, BuildItemPaths::BUY_BUTTON));
        return state.active && state.interactable.value_or(false);
    }

    VehiclePartModel& Model(int partId) {
        return scene.vehicles->VehicleModels().At(VehicleType::TIGER).parts()[partId - 1];
    }
    VehiclePart& Part(int partId) { return *vehicle->Parts()[partId - 1]; }
    UIBuildItem& Row(int partId) { return *shop->Items()[partId - 1]; }

    // Stages set behind the shop's back, as a loaded save or another screen does, then shown.
    void SetStages(std::initializer_list<std::pair<int, int>> stages) {
        for (const auto& [partId, stage] : stages) {
            Model(partId).SetStage(stage);
        }
        shop->UpdateItems();
    }
    void SetCash(const char* cash) { scene.money->SetUserMoney(BigNumber::Parse(cash)); }
    [[nodiscard]] std::string Cash() const { return scene.money->UserMoney().ToString(); }

    // Names of the analytics events recorded so far.
    [[nodiscard]] std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : scene.attribution.Events()) {
            names.push_back(event.name);
        }
        return names;
    }
    [[nodiscard]] int Played(const std::string& sound) {
        return scene.headless.GetAudio().PlayCount(sound);
    }

    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    GameSceneWorld scene;
    Vehicle* vehicle = nullptr;
    UIBuildShop* shop = nullptr;
};

}  // namespace tankyard::testing
