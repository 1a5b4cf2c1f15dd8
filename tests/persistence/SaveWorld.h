#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/EconomyWorld.h"
#include "engine/AudioSource.h"
#include "engine/HeadlessWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "persistence/SaveBackup.h"
#include "persistence/SaveData.h"
#include "services/AudioManager.h"

namespace tankyard::testing {

// One run of the game against a store: a headless world whose scene holds every owner of a saved
// value and SaveData, loaded (and so read from the store) on construction. Destroying it and
// making another on the same store is a restart: the process-wide singletons start afresh too.
class SaveWorld {
public:
    static constexpr double FRAME_SECONDS = 0.1;

    SaveWorld(engine::PreferenceStore& store, SaveBackup& backup,
              std::int64_t utcNowTicks = engine::FakeClock::DEFAULT_START_TICKS)
        : headless(utcNowTicks) {
        headless.RegisterScene("SAVE", [&store, &backup](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateRoot("Game");
            object.AddComponent<VehicleModelsManager>(AllVehicleIcons());
            object.AddComponent<MoneyController>();
            object.AddComponent<CrystalsController>();
            // A manager without a track logs a scene error at its start.
            auto& music = object.CreateChild("Music").AddComponent<engine::AudioSource>();
            object.AddComponent<AudioManager>().SetMusic({&music});
            object.AddComponent<SaveData>(store, backup);
        });
        ProductionBoostController::Instance().SetClock(headless.GetWorld().GetClock());
        headless.LoadScene("SAVE", FRAME_SECONDS);
        money = headless.FindObjectOfType<MoneyController>();
        crystals = headless.FindObjectOfType<CrystalsController>();
        vehicles = headless.FindObjectOfType<VehicleModelsManager>();
        audio = headless.FindObjectOfType<AudioManager>();
    }

    void Step(int frames = 1) { headless.Step(frames, FRAME_SECONDS); }

    VehicleModel& Vehicle(VehicleType type) { return vehicles->VehicleModels().At(type); }

    [[nodiscard]] Timestamp Now() {
        return Timestamp::FromTicks(headless.GetClock().UtcNowTicks());
    }

    // Changes every saved value away from its start value: stages and upgrades bought on two
    // vehicles, a third vehicle opened, boosts started and bought, every limit and switch moved.
    void PlayAWhile() {
        money->SetUserMoney(BigNumber::Parse("12345.67"));
        money->SetClickerProduction(BigNumber(1500));
        crystals->SetCrystals(42);
        PrestigeManager::Instance().prestigeTimes = 3;
        OfflineEarningsManager::Instance().SetOfflineProductionModifier(Decimal::Parse("0.35"));
        OfflineEarningsManager::Instance().SetOfflineMaxTime(std::chrono::hours(2));

        auto tiger = Vehicle(VehicleType::TIGER).parts();
        tiger[0].SetStage(1000);
        tiger[0].SetUpgradeLevel(5);
        tiger[1].SetStage(120);
        tiger[1].SetUpgradeLevel(2);
        tiger[3].SetStage(7);
        auto t34 = Vehicle(VehicleType::T34).parts();
        Vehicle(VehicleType::T34).isOpen = true;
        t34[0].SetStage(3);
        t34[0].SetUpgradeLevel(1);

        ProductionBoostController& boosts = ProductionBoostController::Instance();
        boosts.SetBoost(ProductionBoostController::PRESTIGE_BOOST_ID, Decimal::Parse("1.5"),
                        std::nullopt, std::nullopt);
        boosts.StartOrExtendBoost(ProductionBoostController::FREE_BOOST());
        boosts.StartOrExtendBoost(boosts.InventoryBoosts()[1]);
        boosts.InventoryBoosts()[1].SetCount(3);
        boosts.InventoryBoosts()[3].SetCount(1);

        audio->SetIsMusicOn(false);
        Step();
    }

    // Every value the save holds, one line each, as its owner has it now.
    [[nodiscard]] std::vector<std::string> State() {
        std::vector<std::string> lines = {
                "money " + money->UserMoney().ToString(),
                "clicker " + money->ClickerProduction().ToString(),
                "crystals " + std::to_string(crystals->Crystals()),
                "prestige " + std::to_string(PrestigeManager::Instance().prestigeTimes),
                "offline modifier " +
                        OfflineEarningsManager::Instance().OfflineProductionModifier().ToString(),
                "offline max " +
                        std::to_string(OfflineEarningsManager::Instance().OfflineMaxTime().count()),
                "music " + std::to_string(audio->IsMusicOn()) + " sound " +
                        std::to_string(audio->IsSoundOn()),
        };
        for (const auto& entry : vehicles->VehicleModels()) {
            std::string line = std::string(VehicleTypeName(entry.vehicleType)) +
                               (entry.model.isOpen ? " open" : " closed");
            for (const VehiclePartModel& part : entry.model.parts()) {
                line += " " + std::to_string(part.Stage()) + "/" +
                        std::to_string(part.UpgradeLevel());
            }
            lines.push_back(line);
        }
        const ProductionBoostController& boosts = ProductionBoostController::Instance();
        // The save writes a missing duration as 0 and reads 0 back as a present one; neither is
        // ever shown for the prestige entry, the only one without.
        for (const auto& [id, boost] : boosts.ActiveBoosts()) {
            lines.push_back(
                    "boost " + std::to_string(id) + " x" + boost.multiplier.ToString() + " until " +
                    std::to_string(boost.expirationTime ? boost.expirationTime->Ticks() : 0) +
                    " for " + std::to_string(boost.duration.value_or(Duration::zero()).count()));
        }
        for (const InventoryBoost& boost : boosts.InventoryBoosts()) {
            lines.push_back("inventory " + std::to_string(boost.BoostId()) + " " +
                            std::to_string(boost.Count()));
        }
        const auto& activation = boosts.LastFreeBoostActivationTime();
        lines.push_back("free boost activated " +
                        std::to_string(activation ? activation->Ticks() : 0));
        return lines;
    }

    ScopedSingletonReset singletons;
    engine::HeadlessWorld headless;
    MoneyController* money = nullptr;
    CrystalsController* crystals = nullptr;
    VehicleModelsManager* vehicles = nullptr;
    AudioManager* audio = nullptr;
};

}  // namespace tankyard::testing
