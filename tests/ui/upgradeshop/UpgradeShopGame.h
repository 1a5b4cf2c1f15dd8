#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "economy/MoneyController.h"
#include "economy/OfflineEarningsManager.h"
#include "engine/Subscription.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "services/AnalyticsEvents.h"
#include "ui/hub/HubPaths.h"
#include "ui/upgradeshop/UIUpgradeShop.h"
#include "ui/upgradeshop/UpgradeShopPaths.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard::testing {

// The upgrade shop's purchases as its analytics hubs hear them; the reporter records none of
// them, so the tests listen themselves.
struct UpgradeReports {
    struct PartUpgrade {
        std::string vehicle;
        int32_t partId;
        Decimal increase;

        bool operator==(const PartUpgrade&) const = default;
    };

    std::vector<PartUpgrade> parts;
    std::vector<int32_t> offlineCash;
    std::vector<int32_t> offlineTime;
    engine::Subscription partSubscription = AnalyticsEvents::upgrade_tankName_item_X_X.Subscribe(
            [this](std::string vehicle, int32_t partId, Decimal increase) {
                parts.push_back({std::move(vehicle), partId, increase});
            });
    engine::Subscription cashSubscription = AnalyticsEvents::upgrade_offline_cash_X.Subscribe(
            [this](int32_t step) { offlineCash.push_back(step); });
    engine::Subscription timeSubscription = AnalyticsEvents::upgrade_offline_time_X.Subscribe(
            [this](int32_t step) { offlineTime.push_back(step); });
};

// A game on a save of its own, which holds `saved` when it starts, with the built Tiger standing
// in the yard and handed to the upgrade shop before its tab is first turned on, as the vehicle
// selection does at the start of a game; then the tab is turned on. Played in frames of 0.1 s.
// The Tiger's first parts are 1 Transmission (1 cash a second per stage, upgrades for 100, 500,
// 1.5K, 5K and 15K) and 2 Engine (2 a stage, upgrades from 500).
class UpgradeShopGame {
public:
    static constexpr int TRANSMISSION = 1;
    static constexpr int ENGINE = 2;
    static constexpr double FRAME_SECONDS = 0.1;

    explicit UpgradeShopGame(const std::map<std::string, std::string>& saved = {},
                             int screenWidth = 540, int screenHeight = 960)
        : scene(Filled(store, saved), backup, screenWidth, screenHeight) {
        vehicle = &scene.ShowTheTiger();
        shop = scene.headless.FindObjectOfType<UIUpgradeShop>(engine::IncludeInactive::Yes);
        Step();
        OpenShop();
    }

    void Step(int frames = 1) { scene.headless.Step(frames, FRAME_SECONDS); }

    // Turns the upgrade tab on and lets the rows it shows start.
    void OpenShop() {
        EXPECT_TRUE(scene.automation.ClickToggle(HubPaths::UPGRADE_TAB));
        Step();
    }
    void OpenBuildShop() { EXPECT_TRUE(scene.automation.ClickToggle(HubPaths::BUILD_TAB)); }

    // The path of a part's row, or of a widget below it.
    static std::string RowPath(int partId, std::string_view below = {}) {
        return Below(std::string(UpgradeShopPaths::ROWS) + "/" + UIUpgradeShop::RowName(partId),
                     below);
    }
    static std::string Below(std::string path, std::string_view below) {
        if (!below.empty()) {
            path += "/";
            path += below;
        }
        return path;
    }

    [[nodiscard]] std::string Read(const std::string& path) const {
        return scene.automation.ReadText(path);
    }
    [[nodiscard]] bool IsShown(const std::string& path) const {
        return scene.automation.ReadState(path).active;
    }
    [[nodiscard]] bool CanBuy(const std::string& buyButton) const {
        const auto state = scene.automation.ReadState(buyButton);
        return state.active && state.interactable.value_or(false);
    }

    VehiclePartModel& Model(int partId) {
        return scene.vehicles->VehicleModels().At(VehicleType::TIGER).parts()[partId - 1];
    }
    VehiclePart& Part(int partId) { return *vehicle->Parts()[partId - 1]; }
    UIUpgradeItem& Row(int partId) { return *shop->Items()[partId - 1]; }

    // Stages and levels set behind the shop's back, as a loaded save or another screen does,
    // then shown.
    void SetParts(std::initializer_list<std::pair<int, std::pair<int, int>>> stagesAndLevels) {
        for (const auto& [partId, stageAndLevel] : stagesAndLevels) {
            Model(partId).SetStage(stageAndLevel.first);
            Model(partId).SetUpgradeLevel(stageAndLevel.second);
        }
        shop->UpdateItems();
    }
    void SetCash(const char* cash) { scene.money->SetUserMoney(BigNumber::Parse(cash)); }
    [[nodiscard]] std::string Cash() const { return scene.money->UserMoney().ToString(); }
    OfflineEarningsManager& Offline() {
        return OfflineEarningsManager::Instance(scene.headless.GetWorld());
    }

    [[nodiscard]] int Played(const std::string& sound) {
        return scene.headless.GetAudio().PlayCount(sound);
    }

    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    GameSceneWorld scene;
    Vehicle* vehicle = nullptr;
    UIUpgradeShop* shop = nullptr;
    UpgradeReports reports;

private:
    static engine::PreferenceStore& Filled(engine::PreferenceStore& store,
                                           const std::map<std::string, std::string>& saved) {
        for (const auto& [key, value] : saved) {
            store.Set(key, value);
        }
        return store;
    }
};

}  // namespace tankyard::testing
