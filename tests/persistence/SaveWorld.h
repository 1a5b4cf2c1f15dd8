#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/EconomyWorld.h"
#include "engine/AudioSource.h"
#include "engine/HeadlessWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "persistence/SaveBackup.h"
#include "persistence/SaveData.h"
#include "persistence/SaveKeyRegistry.h"
#include "scenes/GameSaveKeys.h"
#include "services/AudioManager.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/boosts/UIProductionBoost.h"
#include "ui/timewarp/UITimeWarp.h"
#include "ui/blitz/UIBlitz.h"
#include "ui/daily/UIDailyRewards.h"
#include "ui/wheel/UIRoulette.h"

namespace tankyard::testing {

// One run of the game against a store: a headless world whose scene holds every owner of a saved
// value and SaveData, loaded (and so read from the store) on construction. Destroying it and
// making another on the same store is a restart: the start-up scene's services start afresh too.
class SaveWorld {
public:
    static constexpr double FRAME_SECONDS = 0.1;

    SaveWorld(engine::PreferenceStore& store, SaveBackup& backup,
              std::int64_t utcNowTicks = engine::FakeClock::DEFAULT_START_TICKS)
        : headless(utcNowTicks) {
        LoadStartupServices(headless);
        headless.RegisterScene("SAVE", SaveScene(store, backup, GameSaveKeys::Registry()));
        headless.LoadScene("SAVE", FRAME_SECONDS);
        money = headless.FindObjectOfType<MoneyController>();
        crystals = headless.FindObjectOfType<CrystalsController>();
        vehicles = headless.FindObjectOfType<VehicleModelsManager>();
        audio = headless.FindObjectOfType<AudioManager>();
        tutorial = headless.FindObjectOfType<UITutorial>();
        boosts = &ProductionBoostController::Instance(headless.GetWorld());
        prestige = &PrestigeManager::Instance(headless.GetWorld());
        offline = &OfflineEarningsManager::Instance(headless.GetWorld());
        boostPanel = headless.FindObjectOfType<UIProductionBoost>(engine::IncludeInactive::Yes);
        timeWarp = headless.FindObjectOfType<UITimeWarp>(engine::IncludeInactive::Yes);
        daily = headless.FindObjectOfType<UIDailyRewards>(engine::IncludeInactive::Yes);
        blitz = headless.FindObjectOfType<UIBlitz>(engine::IncludeInactive::Yes);
        wheel = headless.FindObjectOfType<UIRoulette>(engine::IncludeInactive::Yes);
    }

    // The scene: every owner of a saved value of the game scene and SaveData with the game's
    // keys, on one object. The screens' owners sit on an inactive child without their widgets:
    // they never start, and the save reads and writes them all the same.
    static engine::SceneBuilder SaveScene(engine::PreferenceStore& store, SaveBackup& backup,
                                          const SaveKeyRegistry& keys) {
        return [&store, &backup, &keys](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateRoot("Game");
            object.AddComponent<VehicleModelsManager>(AllVehicleIcons());
            object.AddComponent<MoneyController>();
            object.AddComponent<CrystalsController>();
            // A manager without a track logs a scene error at its start.
            auto& music = object.CreateChild("Music").AddComponent<engine::AudioSource>();
            object.AddComponent<AudioManager>().SetMusic({&music});
            AddTutorial(object);
            engine::GameObject& screens = object.CreateChild("Screens");
            screens.SetActive(false);
            screens.AddComponent<UIProductionBoost>();
            screens.AddComponent<UITimeWarp>();
            screens.AddComponent<UIDailyRewards>();
            screens.AddComponent<UIBlitz>();
            screens.AddComponent<UIRoulette>();
            object.AddComponent<SaveData>(store, backup, keys);
        };
    }

    // A tutorial of four steps that point at nothing: what the save sees of it is its step.
    static void AddTutorial(engine::GameObject& object) {
        std::vector<UITutorialStep*> steps;
        for (const char* name : {"Step1", "Step2", "Step3", "Step4"}) {
            engine::GameObject& step = object.CreateChild(name);
            step.SetActive(false);
            steps.push_back(&step.AddComponent<UITutorialStep>());
        }
        object.AddComponent<UITutorial>().SetTutorialSteps(steps);
    }

    void Step(int frames = 1) { headless.Step(frames, FRAME_SECONDS); }

    VehicleModel& Vehicle(VehicleType type) { return vehicles->VehicleModels().At(type); }

    [[nodiscard]] Timestamp Now() {
        return Timestamp::FromTicks(headless.GetClock().UtcNowTicks());
    }

    // Changes every saved value away from its start value: stages and upgrades bought on two
    // vehicles, a third vehicle opened, boosts started and bought, a free boost given away, the
    // free time warp taken, every limit and switch moved.
    void PlayAWhile() {
        money->SetUserMoney(BigNumber::Parse("12345.67"));
        money->SetClickerProduction(BigNumber(1500));
        crystals->SetCrystals(42);
        prestige->prestigeTimes = 3;
        offline->SetOfflineProductionModifier(Decimal::Parse("0.35"));
        offline->SetOfflineMaxTime(std::chrono::hours(2));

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

        boosts->SetBoost(ProductionBoostController::PRESTIGE_BOOST_ID, Decimal::Parse("1.5"),
                         std::nullopt, std::nullopt);
        boosts->StartOrExtendBoost(boosts->FREE_BOOST());
        boosts->StartOrExtendBoost(boosts->InventoryBoosts()[1]);
        boosts->InventoryBoosts()[1].SetCount(3);
        boosts->InventoryBoosts()[3].SetCount(1);

        boostPanel->SetLastFreeBoostGiveawayTime(Now() - std::chrono::hours(3));
        timeWarp->SetNextFreeWarpGiveawayTime(Now() + std::chrono::hours(20));
        daily->SetGiveawayPrizeIndex(3);
        daily->SetLastDailyRewardGiveawayTime(Now() - std::chrono::hours(5));
        blitz->SetPreviousAttemptTaps(61);
        blitz->SetPrevBlitzTime(Now() - std::chrono::minutes(4));
        wheel->SetFreeSpins(4);

        audio->SetIsMusicOn(false);
        tutorial->SetTutorialStep(3);
        Step();
    }

    // Every value the save holds, one line each, as its owner has it now.
    [[nodiscard]] std::vector<std::string> State() {
        std::vector<std::string> lines = {
                Words("money", money->UserMoney().ToString()),
                Words("clicker", money->ClickerProduction().ToString()),
                Words("crystals", crystals->Crystals()),
                Words("prestige", prestige->prestigeTimes),
                Words("offline modifier", offline->OfflineProductionModifier().ToString()),
                Words("offline max", offline->OfflineMaxTime().count()),
                Words("music", audio->IsMusicOn(), "sound", audio->IsSoundOn()),
                Words("tutorial step", tutorial->TutorialStep()),
        };
        for (const auto& entry : vehicles->VehicleModels()) {
            std::string line = Words(VehicleTypeName(entry.vehicleType),
                                     entry.model.isOpen ? "open" : "closed");
            for (const VehiclePartModel& part : entry.model.parts()) {
                AppendWord(line, part.Stage());
                line += '/';
                line += std::to_string(part.UpgradeLevel());
            }
            lines.push_back(line);
        }
        // The save writes a missing duration as 0 and reads 0 back as a present one; neither is
        // ever shown for the prestige entry, the only one without.
        for (const auto& [id, boost] : boosts->ActiveBoosts()) {
            lines.push_back(Words("boost", id, "x", boost.multiplier.ToString(), "until",
                                  boost.expirationTime ? boost.expirationTime->Ticks() : 0, "for",
                                  boost.duration.value_or(Duration::zero()).count()));
        }
        for (const InventoryBoost& boost : boosts->InventoryBoosts()) {
            lines.push_back(Words("inventory", boost.BoostId(), boost.Count()));
        }
        const auto& activation = boosts->LastFreeBoostActivationTime();
        lines.push_back(Words("free boost activated", activation ? activation->Ticks() : 0));
        const auto& giveaway = boostPanel->LastFreeBoostGiveawayTime();
        lines.push_back(Words("free boost given away", giveaway ? giveaway->Ticks() : 0));
        lines.push_back(Words("next free warp", timeWarp->NextFreeWarpGiveawayTime().Ticks()));
        const auto& lastClaim = daily->LastDailyRewardGiveawayTime();
        lines.push_back(Words("daily day", daily->GiveawayPrizeIndex(), "claimed",
                              lastClaim ? lastClaim->Ticks() : 0));
        const auto& lastBlitz = blitz->PrevBlitzTime();
        lines.push_back(Words("blitz record", blitz->PreviousAttemptTaps(), "played",
                              lastBlitz ? lastBlitz->Ticks() : 0));
        lines.push_back(Words("free spins", wheel->FreeSpins()));
        return lines;
    }

    engine::HeadlessWorld headless;
    MoneyController* money = nullptr;
    CrystalsController* crystals = nullptr;
    VehicleModelsManager* vehicles = nullptr;
    AudioManager* audio = nullptr;
    UITutorial* tutorial = nullptr;
    ProductionBoostController* boosts = nullptr;
    PrestigeManager* prestige = nullptr;
    OfflineEarningsManager* offline = nullptr;
    UIProductionBoost* boostPanel = nullptr;
    UITimeWarp* timeWarp = nullptr;
    UIDailyRewards* daily = nullptr;
    UIBlitz* blitz = nullptr;
    UIRoulette* wheel = nullptr;

private:
    // The words joined by spaces, numbers in decimal. The line is built by appending: GCC 12 at
    // -O3 takes the insertions of a chain like "name " + std::to_string(n) for overlapping copies
    // and fails the release build with -Werror=restrict.
    template <typename... Word>
    static std::string Words(const Word&... words) {
        std::string line;
        (AppendWord(line, words), ...);
        return line;
    }
    static void AppendWord(std::string& line, std::string_view word) {
        if (!line.empty()) {
            line += ' ';
        }
        line += word;
    }
    template <std::integral Number>
    static void AppendWord(std::string& line, Number number) {
        AppendWord(line, std::to_string(number));
    }
};

}  // namespace tankyard::testing
