/*
 * Checks how money comes in and goes out: the payment each second, boosts and production
 * increases, spending, formatted texts, clicker taps and starting or stopping the tick. Each test
 * builds its own EconomyWorld, so balances start from a new game's 8000 with a production of 1 per
 * second. Expected balances are therefore 8000 plus the ticks paid in the simulated time.
 */
#include "economy/MoneyController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "economy/EconomyWorld.h"
#include "economy/ProductionIncreaseSource.h"
#include "support/ErrorLog.h"

namespace tankyard {
namespace {

using std::chrono::seconds;
using testing::Amount;
using testing::EconomyWorld;

constexpr int TRANSMISSION = 1;  // Tiger, production 1 per stage
constexpr int ENGINE = 2;        // Tiger, production 2 per stage

// Each case gets a fresh world, is set up before time moves on, and then compares the whole
// balance, so a missing or an extra tick shows up.
TEST(MoneyController, ProductionTickPaysOncePerSecondWhatIsProducedAtThatMoment) {
    struct Case {
        const char* name;
        std::function<void(EconomyWorld&)> setUp;
        double seconds;
        const char* money;
    };
    const Case cases[] = {
            {"a new game pays 1 per second", [](EconomyWorld&) {}, 1.0, "8001"},
            {"the first payment comes a whole second after the start", [](EconomyWorld&) {}, 0.9,
             "8000"},
            {"payments are never prorated", [](EconomyWorld&) {}, 2.5, "8002"},
            {"parts of every vehicle count, open or not",
             [](EconomyWorld& w) {
                 // Four stages at 1 and one T34 stage at 50 join the base production of 1: 4 + 50
                 // + 1 = 55.
                 w.TigerPart(TRANSMISSION).SetStage(4);
                 w.vehicles->VehicleModels()
                         .At(VehicleType::T34)
                         .parts()[0]
                         .SetStage(1);  // 50 per stage
             },
             1.0, "8055"},
            {"a combined boost of 2 with parts producing 10 pays 22",
             [](EconomyWorld& w) {
                 // Five stages at 2 make 10, and the boost also covers the base production: (10 +
                 // 1) * 2 = 22.
                 w.TigerPart(ENGINE).SetStage(5);
                 w.boosts->SetBoost(1, 2, std::nullopt, std::nullopt);
             },
             1.0, "8022"},
            {"a combined boost of 0 pays the unboosted production",
             [](EconomyWorld& w) {
                 w.TigerPart(ENGINE).SetStage(5);
                 w.boosts->SetBoost(1, 0, std::nullopt, std::nullopt);
             },
             1.0, "8011"},
            {"a boost that ran out no longer counts",
             [](EconomyWorld& w) {
                 // The boost ends between the first and the second tick, so three seconds pay 4 +
                 // 1 + 1 = 6.
                 w.boosts->SetBoost(1, 4, seconds(2), w.Now() + std::chrono::milliseconds(1500));
             },
             3.0, "8006"},
            {"the upgrade bonus counts",
             [](EconomyWorld& w) {
                 // Ten stages at 2 and the base make 21 without an upgrade; the 24 paid shows that
                 // level 3 adds 3.
                 w.TigerPart(ENGINE).SetStage(10);
                 w.TigerPart(ENGINE).SetUpgradeLevel(3);
             },
             1.0, "8024"},
    };
    for (const Case& c : cases) {
        EconomyWorld world;
        c.setUp(world);
        world.StepSeconds(c.seconds);
        EXPECT_EQ(world.money->UserMoney(), Amount(c.money)) << c.name;
    }
}

// A production increase of a fixed factor, as the clicker challenge's reward is while it lasts.
class FixedIncrease final : public ProductionIncreaseSource {
public:
    explicit FixedIncrease(int factor) : factor_(factor) {}
    [[nodiscard]] int ProductionIncrease() const override { return factor_; }

private:
    int factor_;
};

// The factor multiplies production that is already boosted: with a boost of 2 and a factor of 3,
// 11 becomes 66. Once the source is destroyed, the next tick pays 22, which leaves 8000 + 66 + 22
// = 8088.
TEST(MoneyController, AProductionIncreaseMultipliesTheTickWhileItsSourceLives) {
    const struct {
        const char* name;
        int factor;
        Decimal boost;
        int increasedTick;
        int plainTick;
    } cases[] = {
            {"an increase of 1 changes nothing", 1, Decimal(1), 11, 11},
            {"x3 on parts producing 10", 3, Decimal(1), 33, 11},
            {"x3 on top of a boost of 2", 3, Decimal(2), 66, 22},
            {"x3 on a combined boost of 0, which counts as none", 3, Decimal(0), 33, 11},
    };
    for (const auto& c : cases) {
        EconomyWorld world;
        world.TigerPart(ENGINE).SetStage(5);
        world.boosts->SetBoost(1, c.boost, std::nullopt, std::nullopt);
        // The source is a component of the world, so it can be destroyed below while the money
        // controller lives on.
        auto& source = world.money->GetGameObject().AddComponent<FixedIncrease>(c.factor);
        world.money->SetProductionIncreaseSource(&source);
        // The calculation is checked before time moves on, so a wrong factor can be told apart
        // from a wrong tick.
        EXPECT_EQ(world.money->CalculateBoostedProduction(), c.increasedTick) << c.name;
        world.StepSeconds(1.0);
        EXPECT_EQ(world.money->UserMoney(), 8000 + c.increasedTick) << c.name;

        world.headless.GetWorld().Destroy(source);
        world.StepSeconds(1.0);
        EXPECT_EQ(world.money->UserMoney(), 8000 + c.increasedTick + c.plainTick)
                << c.name << ": a destroyed source no longer counts";
    }
}

TEST(MoneyController, OverspendingLogsTheErrorAndLeavesZero) {
    EconomyWorld world;
    world.money->SetUserMoney(40);
    // Spending 100 of 40 leaves 0, not -60.
    world.money->SpendMoney(100);
    EXPECT_EQ(world.money->UserMoney(), BigNumber::ZERO());
    // Declares the error as expected; an error line that no test declares would fail it.
    ExpectErrorLog("Can't spend more than user has money.");

    // Drops the error logged above, so the empty log below speaks for the second spending alone.
    // That one spends exactly the balance, the edge where no error may appear.
    world.headless.GetLogSink().Clear();
    world.money->SetUserMoney(100);
    world.money->SpendMoney(100);
    EXPECT_EQ(world.money->UserMoney(), BigNumber::ZERO());
    EXPECT_TRUE(world.headless.GetLogSink().Entries().empty())
            << "spending the whole balance is allowed";
}

TEST(MoneyController, NegativeBalanceIsClampedToZero) {
    EconomyWorld world;
    world.money->SetUserMoney(-5);
    EXPECT_EQ(world.money->UserMoney(), BigNumber::ZERO());
    EXPECT_EQ(world.money->UserMoneyText(), "0");
}

TEST(MoneyController, TextsFollowTheAmounts) {
    EconomyWorld world;
    EXPECT_EQ(world.money->UserMoneyText(), "8K");
    EXPECT_EQ(world.money->ClickerProductionFormattedText(), "100");

    std::string shown;
    auto handler = world.money->UserMoneyTextChanged.Subscribe(
            [&shown](const std::string& text) { shown = text; });
    // 8000 + 1234567 = 1242567, shown with two decimals as 1.24M.
    world.money->AddMoney(1234567);
    EXPECT_EQ(shown, "1.24M");
    world.money->SetClickerProduction(1500);
    EXPECT_EQ(world.money->ClickerProductionFormattedText(), "1.5K");

    // The reset puts back both the balance and the clicker production. The handler is still
    // subscribed, so shown also proves that the reset reports the new text.
    world.money->ResetMoney();
    EXPECT_EQ(world.money->UserMoney(), Amount("8000"));
    EXPECT_EQ(world.money->ClickerProduction(), Amount("100"));
    EXPECT_EQ(shown, "8K");
    EXPECT_EQ(world.money->ClickerProductionFormattedText(), "100");
    handler.Reset();
}

TEST(MoneyController, ClickerTapPaysTheClickerProduction) {
    EconomyWorld world;
    world.money->SetClickerProduction(250);
    // No time passes between the taps, so the balance grows by 2 * 250 alone, without a tick.
    world.money->OnClickerProduce();
    world.money->OnClickerProduce();
    EXPECT_EQ(world.money->UserMoney(), Amount("8500"));
}

TEST(MoneyController, AtMostOneTickRoutineRuns) {
    EconomyWorld world;
    // The routine already runs once the world is loaded, so this call is the second start. Two
    // routines would pay 2 in the next second and give 8002.
    world.money->StartMoneyUpdateRoutine();
    world.StepSeconds(1.0);
    EXPECT_EQ(world.money->UserMoney(), Amount("8001")) << "starting twice starts one routine";

    world.money->StopMoneyUpdateRoutine();
    EXPECT_FALSE(world.money->IsRunning());
    world.StepSeconds(2.0);
    EXPECT_EQ(world.money->UserMoney(), Amount("8001")) << "a stopped tick pays nothing";

    // After a stop, two starts in a row must again leave one routine: three seconds bring 8001 to
    // 8004, where two routines would reach 8007.
    world.money->StartMoneyUpdateRoutine();
    world.money->StartMoneyUpdateRoutine();
    world.StepSeconds(3.0);
    EXPECT_EQ(world.money->UserMoney(), Amount("8004"));
    EXPECT_TRUE(world.money->IsRunning());
}

}  // namespace
}  // namespace tankyard
