/*
 * Drives the prize wheel inside the running game, from the tap on a spin control to the stop. A
 * test usually narrows the table to one known prize, sets the seed and the free spins, opens the
 * window and taps; it then reads the spins in flight, the balances and the events. Prizes are paid
 * at the press while the announcement waits for the stop, so checks made before and after stepping
 * through the spin time look at different things.
 */
#include "ui/wheel/UIRoulette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/ProductionBoostController.h"
#include "support/ErrorLog.h"
#include "ui/timewarp/TimeWarpGame.h"
#include "ui/timewarp/TimeWarpPaths.h"
#include "ui/wheel/WheelPaths.h"

namespace tankyard {
namespace {

using testing::TimeWarpGame;

// A spin of the shipped wheel takes 3.7 seconds from the press to the stop.
constexpr double SPIN_SECONDS = 3.8;
// Gives a production of 10 a second, from which the time warp case below gets its expected
// earnings.
const TimeWarpGame::Save TEN_PER_SECOND = {{"BUILT_PARTS_TIGER", "9"}, {"UPGRADES_TIGER", "0"}};

// The reference points into the given game, so it must not be kept longer than that game lives.
UIRoulette& Wheel(TimeWarpGame& game) {
    return game.automation.FindWidget<UIRoulette>(WheelPaths::WHEEL);
}

// The wheel with one prize only, on the first segment, so that every spin picks it.
void OnlyPrize(TimeWarpGame& game, PrizeType type, int amount) {
    UIRoulette& wheel = Wheel(game);
    // The copy of the first shipped prize keeps its other fields, so only the type, the amount and
    // the weight differ. The shipped table must not be empty, as front() needs an element.
    Prize prize = wheel.Prizes().front();
    prize.prizeType = type;
    prize.prizeAmount = amount;
    prize.weight = 1;
    wheel.SetPrizes({prize});
    // The seed is set after the prizes, the order used throughout these tests. Its value has no
    // bearing on the result here, since only one prize can come.
    wheel.SetSeed(1);
}

long Count(const std::vector<std::string>& events, const std::string& name) {
    return std::count(events.begin(), events.end(), name);
}

TEST(UIRoulette, ANewGameOffersOneFreeSpinAndThenCrystalsOrAVideo) {
    TimeWarpGame game;
    game.Tap(WheelPaths::OPEN_BUTTON);
    EXPECT_EQ(game.Read(WheelPaths::FREE_SPINS_TEXT), "1");
    EXPECT_EQ(game.Read(WheelPaths::COST_TEXT), "10");
    EXPECT_TRUE(game.IsShown(WheelPaths::FREE_SPIN_BUTTON));
    EXPECT_FALSE(game.IsShown(WheelPaths::BUY_SPIN_BUTTON));
    EXPECT_FALSE(game.IsShown(WheelPaths::WATCH_AD_BUTTON));
    // Crystals are used because a prize of free spins would be paid at once and keep the free
    // control on show.
    OnlyPrize(game, PrizeType::CRYSTALS, 5);
    game.Tap(WheelPaths::FREE_SPIN_BUTTON);
    EXPECT_EQ(Wheel(game).FreeSpins(), 0);
    EXPECT_FALSE(game.IsShown(WheelPaths::FREE_SPINS));
    EXPECT_FALSE(game.IsShown(WheelPaths::FREE_SPIN_BUTTON));
    EXPECT_TRUE(game.IsShown(WheelPaths::BUY_SPIN_BUTTON));
    EXPECT_TRUE(game.IsShown(WheelPaths::WATCH_AD_BUTTON));
}

// Fault: the free control spun with no free spin left, a spin for nothing.
TEST(UIRoulette, TheFreeControlDoesNothingWithoutAFreeSpin) {
    TimeWarpGame game;
    OnlyPrize(game, PrizeType::CRYSTALS, 5);
    Wheel(game).SetFreeSpins(0);
    // The handler is called directly because the control is hidden without a free spin, so a tap
    // could not reach it.
    Wheel(game).OnFreeSpinClick();
    EXPECT_EQ(Wheel(game).SpinsInFlight(), 0u);
    // The 10 crystals are the starting balance; a spin would have paid its 5 at the press and made
    // it 15.
    EXPECT_EQ(game.Crystals().Crystals(), 10);
}

TEST(UIRoulette, ASpinWonWithTheLastFreeSpinBringsTheFreeControlBack) {
    TimeWarpGame game;
    OnlyPrize(game, PrizeType::SPINS, 2);
    game.Tap(WheelPaths::OPEN_BUTTON);
    game.Tap(WheelPaths::FREE_SPIN_BUTTON);
    // One free spin less the one used plus the 2 won gives 2, already at the press and before the
    // wheel stops.
    EXPECT_EQ(Wheel(game).FreeSpins(), 2);
    EXPECT_TRUE(game.IsShown(WheelPaths::FREE_SPIN_BUTTON));
    EXPECT_EQ(game.Read(WheelPaths::FREE_SPINS_TEXT), "2");
}

TEST(UIRoulette, ASpinForCrystalsNeedsThePriceAndOpensTheNoticeWhenShort) {
    const struct {
        const char* name;
        int crystals;
        int left;
        bool spins;
    } cases[] = {
            {"exactly the price", 10, 0, true},
            {"one short", 9, 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimeWarpGame game;
        // A boost leaves the crystals alone, so the balance below shows the price and nothing
        // else: 10 less 10 is 0, while 9 stays 9.
        OnlyPrize(game, PrizeType::BOOST_X2, 0);
        Wheel(game).SetFreeSpins(0);
        game.Crystals().SetCrystals(c.crystals);
        game.Tap(WheelPaths::OPEN_BUTTON);
        game.Tap(WheelPaths::BUY_SPIN_BUTTON);
        EXPECT_EQ(game.Crystals().Crystals(), c.left);
        EXPECT_EQ(Wheel(game).SpinsInFlight(), c.spins ? 1u : 0u);
        EXPECT_EQ(game.IsShown(WheelPaths::CRYSTALS_SHORT), !c.spins);
        EXPECT_EQ(Count(game.Events(), "buy_spin_diamond"), c.spins ? 1 : 0);
    }
}

// Fault: the prize was paid only when the wheel stopped, so quitting mid-spin lost a spin that
// was paid for. Now it is paid at the press; the sound's partner, the animation and the event
// come at the stop.
TEST(UIRoulette, EachPrizeIsPaidAtThePressAndAnnouncedAtTheStop) {
    const struct {
        PrizeType type;
        int amount;
        const char* event;
        std::string_view animation;
    } cases[] = {
            {PrizeType::SPINS, 3, "spin_win_free_spins_3", {}},
            {PrizeType::BOOST_X2, 0, "spin_win_boost_x2_30s", WheelPaths::BOOST_ANIMATIONS[0]},
            {PrizeType::BOOST_X4, 0, "spin_win_boost_x4_30s", WheelPaths::BOOST_ANIMATIONS[1]},
            {PrizeType::BOOST_X6, 0, "spin_win_boost_x6_30s", WheelPaths::BOOST_ANIMATIONS[2]},
            {PrizeType::TIME_WARP, 900, "spin_win_timewarp_900s", {}},
            {PrizeType::CRYSTALS, 20, "spin_win_crystals_20", WheelPaths::CRYSTALS_ANIMATION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        TimeWarpGame game(TEN_PER_SECOND);
        game.StopProduction();
        OnlyPrize(game, c.type, c.amount);
        game.Tap(WheelPaths::OPEN_BUTTON);
        game.Tap(WheelPaths::FREE_SPIN_BUTTON);
        switch (c.type) {
            case PrizeType::SPINS:
                // The one free spin is used up and 3 are won, so 3 remain.
                EXPECT_EQ(Wheel(game).FreeSpins(), 3);
                break;
            case PrizeType::BOOST_X2:
            case PrizeType::BOOST_X4:
            case PrizeType::BOOST_X6: {
                // The boost's id is the value of the prize type itself, and the multiplier is
                // twice the id: 1 gives 2 and 3 gives 6. Renumbering the prize types would break
                // this link.
                const unsigned id = static_cast<unsigned>(c.type);
                EXPECT_EQ(game.scene.boosts->GetBoostMultiplier(id).ToString(),
                          std::to_string(2 * id));
                break;
            }
            case PrizeType::TIME_WARP:
                EXPECT_TRUE(game.IsShown(TimeWarpPaths::RECEIVE_WINDOW));
                // 900 seconds at 10 a second.
                EXPECT_EQ(game.Receive().Earnings(), BigNumber(9000));
                break;
            case PrizeType::CRYSTALS:
                // The starting 10 plus the 20 won.
                EXPECT_EQ(game.Crystals().Crystals(), 30);
                break;
        }
        // Nothing has been stepped beyond the tap itself, so the wheel is still turning and the
        // event must not be there yet.
        EXPECT_EQ(Count(game.Events(), c.event), 0) << "announced before the stop";
        game.StepSeconds(SPIN_SECONDS);
        EXPECT_EQ(Wheel(game).SpinsInFlight(), 0u);
        EXPECT_EQ(Count(game.Events(), c.event), 1);
        // Free spins and the time warp have no animation of their own in the table, so there is
        // nothing to look for.
        if (!c.animation.empty()) {
            EXPECT_TRUE(game.IsShown(c.animation));
        }
    }
}

TEST(UIRoulette, TheWheelStopsWithThePrizesSegmentUnderThePointer) {
    TimeWarpGame game;
    UIRoulette& wheel = Wheel(game);
    std::vector<Prize> prizes = wheel.Prizes();
    for (Prize& prize : prizes) {
        prize.weight = 0;
    }
    prizes[2].weight = 1;
    wheel.SetPrizes(prizes);
    wheel.SetSeed(3);
    // One free spin for each of the two rounds below.
    wheel.SetFreeSpins(2);
    game.Tap(WheelPaths::OPEN_BUTTON);
    // The third of eight segments lies a quarter turn clockwise from the top: the first spin
    // brings it up; the second, onto the segment already up, turns whole turns and stops there
    // again.
    for (int spin = 0; spin < 2; ++spin) {
        game.Tap(WheelPaths::FREE_SPIN_BUTTON);
        // The spin is split in two, 1 second and then 2.8, to see the wheel still in flight midway
        // and stopped after the 3.7 seconds it needs.
        game.StepSeconds(1);
        EXPECT_EQ(wheel.SpinsInFlight(), 1u);
        game.StepSeconds(SPIN_SECONDS - 1);
        const float expected = 90.0f;
        // fmod keeps the sign of its first argument, so a clockwise angle such as -990 gives -270;
        // adding 360 makes it 90. The outer fmod brings an angle that was already positive back
        // below 360, as 450 becomes 90.
        const float angle = std::fmod(std::fmod(wheel.ArrowAngle(), 360.0f) + 360.0f, 360.0f);
        EXPECT_NEAR(angle, expected, 0.1f);
    }
}

// Fault: a table of weights that are all 0 broke the selector; now the wheel logs it and does
// not spin.
TEST(UIRoulette, AllWeightsZeroDisableSpinningWithALogLine) {
    TimeWarpGame game;
    UIRoulette& wheel = Wheel(game);
    std::vector<Prize> prizes = wheel.Prizes();
    for (Prize& prize : prizes) {
        prize.weight = 0;
    }
    wheel.SetPrizes(prizes);
    // The expectation is set before the seed, so that it is in place when the wheel finds that it
    // has nothing to pick.
    ExpectErrorLog("No prize of the wheel has a weight above 0");
    wheel.SetSeed(5);
    EXPECT_FALSE(wheel.CanSpin());
    game.Tap(WheelPaths::OPEN_BUTTON);
    game.Tap(WheelPaths::FREE_SPIN_BUTTON);
    // The tap does not use up the free spin, as no spin came of it.
    EXPECT_EQ(wheel.FreeSpins(), 1);
    EXPECT_EQ(wheel.SpinsInFlight(), 0u);
}

TEST(UIRoulette, FreeSpinsRestoredFromTheSaveShowAtStart) {
    // A saved 0 differs from a missing entry: a new game starts with one free spin, but a player
    // who has used it must not get it back by restarting.
    TimeWarpGame game(TimeWarpGame::Save{{"SPINS", "0"}});
    game.Tap(WheelPaths::OPEN_BUTTON);
    EXPECT_FALSE(game.IsShown(WheelPaths::FREE_SPIN_BUTTON));
    EXPECT_TRUE(game.IsShown(WheelPaths::BUY_SPIN_BUTTON));
    // Starting the game leaves the saved count as it was.
    EXPECT_EQ(game.store.Get("SPINS"), "0");
}

}  // namespace
}  // namespace tankyard
