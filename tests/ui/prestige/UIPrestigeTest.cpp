/*
 * Checks what the prestige window shows, when its apply button can be operated, and what a
 * prestige resets or keeps. PrestigeGame runs a whole game scene on in-memory stores. A typical
 * test sets the multiplier or finishes some parts, opens the window through the hub button, calls
 * the tap handler and reads the outcome from the scene's controllers and widgets. The order
 * matters: the texts are worked out when the window opens, while the tap works out the gain
 * afresh.
 */
#include "ui/prestige/UIPrestige.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/MoneyController.h"
#include "economy/OfflineEarningsManager.h"
#include "economy/PrestigeManager.h"
#include "economy/ProductionBoostController.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "ui/prestige/PrestigePaths.h"

namespace tankyard {
namespace {

using testing::GameSceneWorld;

// A game past its tutorial, so that the hub shows the prestige button.
class PrestigeGame {
public:
    // Filled runs while scene is being initialised, so the tutorial step is in the store before
    // the scene is built from it. Setting it in the constructor's body would be too late for that.
    PrestigeGame() : scene(Filled(store), backup) {}

    VehiclePartModel& Part(VehicleType vehicle, std::size_t index) {
        return scene.vehicles->VehicleModels().At(vehicle).parts()[index];
    }
    // A part counts as finished once its stage equals StagesCount(), so this jumps straight there.
    void Finish(VehicleType vehicle, std::size_t index) {
        VehiclePartModel& part = Part(vehicle, index);
        part.SetStage(part.StagesCount());
    }
    // The multiplier is held as a boost under PRESTIGE_BOOST_ID, so a starting value goes in
    // through the boost controller, and Multiplier() reads it back through PrestigeManager.
    void SetMultiplier(const Decimal& multiplier) {
        scene.boosts->SetBoost(ProductionBoostController::PRESTIGE_BOOST_ID, multiplier,
                               std::nullopt, std::nullopt);
    }
    [[nodiscard]] Decimal Multiplier() {
        return PrestigeManager::Instance(scene.headless.GetWorld()).GetCurrentPrestige();
    }
    // Returns a reference, so a test can write the starting count as well as read it.
    [[nodiscard]] std::uint8_t& Times() {
        return PrestigeManager::Instance(scene.headless.GetWorld()).prestigeTimes;
    }
    void Open() { ASSERT_TRUE(scene.automation.ClickButton(PrestigePaths::OPEN_BUTTON)); }
    // The apply button's tap, whether or not the button can be operated: the handler must keep
    // its own guard, as a tap queued before the button turned off still arrives.
    void Apply() { Window().OnButtonClick(); }
    [[nodiscard]] bool CanApply() const {
        return scene.automation.ReadState(PrestigePaths::APPLY_BUTTON).interactable.value_or(false);
    }
    [[nodiscard]] UIPrestige& Window() {
        return scene.automation.FindWidget<UIPrestige>(PrestigePaths::PANEL);
    }
    [[nodiscard]] std::string Read(std::string_view path) const { return scene.Read(path); }

    // Keep this order: scene is built from store and backup, so they must come first, and as
    // members are destroyed in reverse they also outlive it.
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    GameSceneWorld scene;

private:
    static engine::PreferenceStore& Filled(engine::PreferenceStore& store) {
        store.Set("TUTORIAL_STEP", "4");
        return store;
    }
};

// Builds a decimal with two places: D(103) is 1.03 and D(9) is 0.09.
Decimal D(std::int64_t coefficient) {
    return Decimal::FromCoefficient(coefficient, 2);
}

// A finished part adds 0.03 and the sum stops at 9. Three parts on 2.20 show 2.20 + 0.09 = 2.29,
// whereas one part on 8.98 would reach 9.01 and shows x9. From 9 up the hub button reads MAX and
// the apply button stays off; a value already above the cap, such as 9.50, isn't pulled down to
// it.
TEST(UIPrestige, TheWindowShowsTheMultiplierNowAndAfterAPrestige) {
    const struct {
        const char* name;
        Decimal multiplier;
        int finishedTigerParts;
        const char* current;
        const char* next;
        const char* hubButton;
        bool canApply;
    } cases[] = {
            {"no part finished", 1, 0, "x1", "x1", "x1", false},
            {"one part finished", 1, 1, "x1", "x1.03", "x1", true},
            {"three parts finished", D(220), 3, "x2.20", "x2.29", "x2.20", true},
            {"the next value just below the cap", D(890), 3, "x8.90", "x8.99", "x8.90", true},
            {"the next value is capped", D(898), 1, "x8.98", "x9", "x8.98", true},
            {"at the cap", 9, 2, "x9", "x9", "MAX", false},
            {"above the cap, as a damaged save may hold", D(950), 2, "x9.50", "x9.50", "MAX",
             false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrestigeGame game;
        game.SetMultiplier(c.multiplier);
        for (int part = 0; part < c.finishedTigerParts; ++part) {
            game.Finish(VehicleType::TIGER, part);
        }
        game.Open();
        EXPECT_EQ(game.Read(PrestigePaths::CURRENT_TEXT), c.current);
        EXPECT_EQ(game.Read(PrestigePaths::NEXT_TEXT), c.next);
        EXPECT_EQ(game.Read(PrestigePaths::MESSAGE_TEXT),
                  std::string("Restart your production with ") + c.next + " more cash per second.");
        EXPECT_EQ(game.Read(PrestigePaths::OPEN_BUTTON), c.hubButton);
        EXPECT_EQ(game.CanApply(), c.canApply);
    }
}

TEST(UIPrestige, APrestigeFromOneFinishedPartResetsTheRunAndKeepsTheOtherBoosts) {
    PrestigeGame game;
    game.Finish(VehicleType::TIGER, 0);
    // This part is begun but not finished, so it must add nothing to the gain and still go back to
    // stage 0.
    game.Part(VehicleType::TIGER, 1).SetStage(3);
    game.scene.money->AddMoney(BigNumber(1'000'000));
    game.scene.vehicles->VehicleModels().At(VehicleType::T34).isOpen = true;
    ProductionBoostController& boosts = *game.scene.boosts;
    // One free boost and one from the inventory are set running. The prestige must end the first
    // and clear its count, yet leave the second running with its count of 3.
    boosts.FREE_BOOST().SetCount(2);
    boosts.StartOrExtendBoost(boosts.FREE_BOOST());
    boosts.InventoryBoosts()[1].SetCount(3);
    boosts.StartOrExtendBoost(boosts.InventoryBoosts()[1]);
    OfflineEarningsManager& offline = OfflineEarningsManager::Instance(game.scene.headless.GetWorld());
    offline.SetOfflineMaxTime(std::chrono::hours(3));
    offline.SetOfflineProductionModifier(D(25));
    int prestiged = 0;
    const engine::Subscription subscription =
            game.Window().Prestiged.Subscribe([&prestiged] { ++prestiged; });

    game.Open();
    game.Apply();

    EXPECT_EQ(game.Multiplier(), D(103));
    EXPECT_EQ(game.Times(), 1);
    EXPECT_EQ(prestiged, 1);
    EXPECT_EQ(game.scene.money->UserMoney(), BigNumber(MoneyController::START_MONEY));
    EXPECT_EQ(game.Part(VehicleType::TIGER, 0).Stage(), 0);
    EXPECT_EQ(game.Part(VehicleType::TIGER, 1).Stage(), 0);
    EXPECT_FALSE(game.scene.vehicles->VehicleModels().At(VehicleType::T34).isOpen);
    EXPECT_EQ(boosts.FREE_BOOST().Count(), 0);
    Boost running;
    EXPECT_FALSE(boosts.TryGetBoost(ProductionBoostController::BOOST_ID_X2_M5, running));
    EXPECT_TRUE(boosts.TryGetBoost(ProductionBoostController::BOOST_ID_X4_S300, running));
    EXPECT_EQ(boosts.InventoryBoosts()[1].Count(), 3);
    EXPECT_EQ(offline.OfflineMaxTime(), OfflineEarningsManager::DEFAULT_OFFLINE_TIME);
    EXPECT_EQ(offline.OfflineProductionModifier(),
              OfflineEarningsManager::DEFAULT_OFFLINE_PRODUCTION_MODIFIER());
    EXPECT_FALSE(game.scene.automation.ReadState(PrestigePaths::WINDOW).active);
    EXPECT_EQ(game.Read(PrestigePaths::OPEN_BUTTON), "x1.03");
}

// The tap works the gain out itself: a window opened before the parts changed never applies
// what it showed then.
TEST(UIPrestige, TheTapAppliesTheGainOfTheMomentAndNothingWhenThatIsZero) {
    const struct {
        const char* name;
        int finishedWhenOpened;
        int finishedWhenTapped;
        Decimal multiplier;
        int times;
    } cases[] = {
            {"a part finished while the window was open", 0, 1, D(103), 1},
            {"two more parts finished while it was open", 1, 3, D(109), 1},
            {"the finished part lost while it was open", 1, 0, 1, 0},
            {"nothing finished at all", 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrestigeGame game;
        game.scene.money->AddMoney(BigNumber(5000));
        for (int part = 0; part < c.finishedWhenOpened; ++part) {
            game.Finish(VehicleType::TIGER, part);
        }
        game.Open();
        // The parts go back to stage 0 first, so finishedWhenTapped is the total at the tap and
        // not an addition. In the second row the window opens on one part and the tap finds three:
        // 1 + 3 x 0.03 = 1.09.
        for (int part = 0; part < 3; ++part) {
            game.Part(VehicleType::TIGER, part).SetStage(0);
        }
        for (int part = 0; part < c.finishedWhenTapped; ++part) {
            game.Finish(VehicleType::TIGER, part);
        }
        game.Apply();
        EXPECT_EQ(game.Multiplier(), c.multiplier);
        EXPECT_EQ(game.Times(), c.times);
        // With a gain of zero the tap must leave the 5000 on top of the starting money and the
        // window open.
        if (c.times == 0) {
            EXPECT_EQ(game.scene.money->UserMoney(), BigNumber(MoneyController::START_MONEY + 5000))
                    << "a prestige for nothing must not take the cash";
            EXPECT_TRUE(game.scene.automation.ReadState(PrestigePaths::WINDOW).active);
        }
    }
}

// 8.95 plus three parts would be 9.04 and ends at 9; it still counts as a prestige, so 4 becomes
// 5. The count is a uint8_t: 254 goes to 255, and one more prestige there must not wrap it round
// to 0, though the multiplier still rises to 1.03.
TEST(UIPrestige, TheMultiplierStopsAtTheCapAndTheCountAtItsTop) {
    const struct {
        const char* name;
        Decimal multiplier;
        std::uint8_t times;
        int finishedParts;
        Decimal multiplierAfter;
        std::uint8_t timesAfter;
    } cases[] = {
            {"a gain past the cap ends at it", D(895), 4, 3, 9, 5},
            {"at the cap nothing happens", 9, 4, 3, 9, 4},
            {"the count at its top stays there", 1, 255, 1, D(103), 255},
            {"the count one below its top reaches it", 1, 254, 1, D(103), 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrestigeGame game;
        game.SetMultiplier(c.multiplier);
        game.Times() = c.times;
        for (int part = 0; part < c.finishedParts; ++part) {
            game.Finish(VehicleType::TIGER, part);
        }
        game.Open();
        game.Apply();
        EXPECT_EQ(game.Multiplier(), c.multiplierAfter);
        EXPECT_EQ(game.Times(), c.timesAfter);
    }
}

// Three finished parts on three vehicles give 3 x 0.03 = 0.09, though the test opens none of them.
// The STUG3 part is only at stage 1 and adds nothing.
TEST(UIPrestige, FinishedPartsOfEveryVehicleCountOpenOrNot) {
    PrestigeGame game;
    game.Finish(VehicleType::TIGER, 0);
    game.Finish(VehicleType::T34, 0);
    game.Finish(VehicleType::SHERMAN, 2);
    game.Part(VehicleType::STUG3, 0).SetStage(1);
    EXPECT_EQ(game.Window().CalculateAddedPrestige(), D(9));
}

TEST(UIPrestige, TheApplyButtonFollowsThePartsWithinAFrameButTheTextsDoNot) {
    PrestigeGame game;
    game.Open();
    ASSERT_FALSE(game.CanApply());
    game.Finish(VehicleType::TIGER, 0);
    // One frame is enough to turn the button on. The next value was written when the window opened
    // with nothing finished, so it stays x1 where a window opened now would show x1.03.
    game.scene.headless.Step();
    EXPECT_TRUE(game.CanApply());
    EXPECT_EQ(game.Read(PrestigePaths::NEXT_TEXT), "x1");
}

}  // namespace
}  // namespace tankyard
