#include "ui/daily/UIDailyRewards.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "economy/ProductionBoostController.h"
#include "engine/FakeClock.h"
#include "support/ErrorLog.h"
#include "ui/daily/DailyPaths.h"
#include "ui/daily/UIDailyRewardBoost.h"
#include "ui/timewarp/TimeWarpGame.h"
#include "ui/timewarp/TimeWarpPaths.h"
#include "ui/wheel/UIRoulette.h"
#include "ui/wheel/WheelPaths.h"

namespace tankyard {
namespace {

using testing::TimeWarpGame;

constexpr std::int64_t HOUR = Duration(std::chrono::hours(1)).count();
constexpr std::int64_t FRAME = Duration(std::chrono::milliseconds(100)).count();
// The game starts at the moment of the saved last claim.
constexpr std::int64_t LAST_CLAIM = engine::FakeClock::DEFAULT_START_TICKS;

TimeWarpGame::Save Finished(TimeWarpGame::Save save = {}) {
    save["TUTORIAL_STEP"] = "4";
    return save;
}

// A game whose last claim, saved, was at LAST_CLAIM with `day` (from 0) to come next, played
// from `hoursLater` after it.
struct Calendar {
    Calendar(int day, double hoursLater)
        : game(Finished(
                  {{"DAILY_REWARD", std::to_string(day) + ";" + std::to_string(LAST_CLAIM)}})) {
        SetClock(hoursLater);
    }
    // The frame that follows moves the clock on by one frame to the time asked for.
    void SetClock(double hoursLater) {
        game.scene.headless.GetClock().SetUtcNowTicks(
                LAST_CLAIM + static_cast<std::int64_t>(hoursLater * static_cast<double>(HOUR)) -
                FRAME);
        game.Step();
    }
    UIDailyRewards& Daily() {
        return game.automation.FindWidget<UIDailyRewards>(DailyPaths::DAILY_REWARDS);
    }
    TimeWarpGame game;
};

TEST(UIDailyRewards, ANewGameShowsTheButtonADayAfterTheTutorialEndedAndGrantsTheFirstDay) {
    TimeWarpGame game(Finished());
    EXPECT_FALSE(game.IsShown(DailyPaths::OPEN_BUTTON));
    game.scene.headless.GetClock().SetUtcNowTicks(game.NowTicks() + 24 * HOUR + 1);
    game.Step();
    ASSERT_TRUE(game.IsShown(DailyPaths::OPEN_BUTTON));
    game.Tap(DailyPaths::OPEN_BUTTON);
    game.Tap(DailyPaths::ClaimButton(1));
    EXPECT_EQ(game.scene.boosts->FREE_BOOST().Count(), 2);
    EXPECT_FALSE(game.IsShown(DailyPaths::WINDOW));
    EXPECT_FALSE(game.IsShown(DailyPaths::OPEN_BUTTON));
    EXPECT_EQ(game.store.Get("DAILY_REWARD"), "1;" + std::to_string(game.NowTicks()));
}

TEST(UIDailyRewards, WhileTheTutorialRunsTheButtonStaysHidden) {
    TimeWarpGame game(
            {{"TUTORIAL_STEP", "1"}, {"DAILY_REWARD", "0;" + std::to_string(LAST_CLAIM)}});
    game.scene.headless.GetClock().SetUtcNowTicks(LAST_CLAIM + 30 * HOUR);
    game.Step();
    EXPECT_FALSE(game.IsShown(DailyPaths::OPEN_BUTTON));
}

// A claim is due strictly more than a day after the last, and the calendar starts again
// strictly more than two days after it.
TEST(UIDailyRewards, TheDayGrantedDependsOnTheTimeSinceTheLastClaim) {
    const struct {
        const char* name;
        int savedDay;
        double hoursLater;
        bool claimable;
        int dayAfterClaim;
    } cases[] = {
            {"an hour", 1, 1, false, 1},
            {"a day to the tick", 1, 24, false, 1},
            {"a day and a tick", 1, 24 + 1.0 / static_cast<double>(HOUR), true, 2},
            {"thirty hours", 1, 30, true, 2},
            {"two days to the tick", 1, 48, true, 2},
            {"two days and an hour", 5, 49, true, 1},
            {"after the last day", 13, 30, true, 0},
            {"clock set back", 1, -30, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calendar calendar(c.savedDay, c.hoursLater);
        EXPECT_EQ(calendar.game.IsShown(DailyPaths::OPEN_BUTTON), c.claimable);
        if (c.claimable) {
            calendar.Daily().OpenDailyRewardWindow();
            calendar.Daily().OnClaimButtonClick();
        }
        EXPECT_EQ(calendar.Daily().GiveawayPrizeIndex(), c.dayAfterClaim);
    }
}

TEST(UIDailyRewards, EachKindOfDayPaysItsReward) {
    const struct {
        int day;
        const char* check;
    } cases[] = {{1, "boost"}, {2, "crystals"}, {3, "spins"}, {4, "warp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        Calendar calendar(c.day - 1, 30);
        calendar.game.Tap(DailyPaths::OPEN_BUTTON);
        calendar.game.Tap(DailyPaths::ClaimButton(c.day));
        const std::string check = c.check;
        if (check == "boost") {
            EXPECT_EQ(calendar.game.scene.boosts->FREE_BOOST().Count(), 2);
        } else if (check == "crystals") {
            EXPECT_EQ(calendar.game.Crystals().Crystals(), 15);
            EXPECT_EQ(calendar.game.Read(DailyPaths::Description(2)), "Crystals 5");
        } else if (check == "spins") {
            EXPECT_EQ(
                    calendar.game.automation.FindWidget<UIRoulette>(WheelPaths::WHEEL).FreeSpins(),
                    2);
        } else {
            EXPECT_TRUE(calendar.game.IsShown(TimeWarpPaths::RECEIVE_WINDOW));
            EXPECT_EQ(calendar.game.Receive().TimeWarpDuration(), 1800);
        }
    }
}

// Fault: a claim button shown when the window opened stayed shown after it closed, so a later
// opening on another day showed two, and the stale one granted its own day's reward.
TEST(UIDailyRewards, OpeningAndClosingLeaveOnlyTheCurrentDaysButton) {
    Calendar calendar(3, 30);
    calendar.game.Tap(DailyPaths::OPEN_BUTTON);
    EXPECT_TRUE(calendar.game.IsShown(DailyPaths::ClaimButton(4)));
    calendar.game.Tap(DailyPaths::CLOSE_BUTTON);
    EXPECT_FALSE(calendar.game.IsShown(DailyPaths::WINDOW));
    calendar.SetClock(49);
    calendar.game.Tap(DailyPaths::OPEN_BUTTON);
    EXPECT_TRUE(calendar.game.IsShown(DailyPaths::ClaimButton(1)));
    EXPECT_FALSE(calendar.game.IsShown(DailyPaths::ClaimButton(4)));
}

// Fault: a saved day past the calendar indexed beyond its days.
TEST(UIDailyRewards, ASavedDayOutsideTheCalendarIsReadAsTheFirst) {
    for (const int day : {14, 500, -1}) {
        SCOPED_TRACE(day);
        Calendar calendar(day, 30);
        EXPECT_EQ(calendar.Daily().GiveawayPrizeIndex(), 0);
        calendar.game.Tap(DailyPaths::OPEN_BUTTON);
        EXPECT_TRUE(calendar.game.IsShown(DailyPaths::ClaimButton(1)));
    }
}

// Fault: a boost day with an id of no inventory boost granted nothing, silently.
TEST(UIDailyRewards, ABoostDayWithAnUnknownIdGrantsNothingAndIsLogged) {
    Calendar calendar(0, 30);
    calendar.game.automation.FindWidget<UIDailyRewardBoost>(DailyPaths::Day(1)).SetBoostId(9);
    calendar.game.Tap(DailyPaths::OPEN_BUTTON);
    ExpectErrorLog("No inventory boost has the id 9");
    calendar.game.Tap(DailyPaths::ClaimButton(1));
    for (const InventoryBoost& boost : calendar.game.scene.boosts->InventoryBoosts()) {
        EXPECT_EQ(boost.Count(), 0);
    }
    EXPECT_EQ(calendar.Daily().GiveawayPrizeIndex(), 1);
}

TEST(UIDailyRewards, TheListOpensAtTheEndThatHoldsTheCurrentDay) {
    const struct {
        int day;
        float position;
    } cases[] = {{0, 1.0f}, {7, 1.0f}, {8, 0.0f}, {13, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        Calendar calendar(c.day, 30);
        calendar.game.Tap(DailyPaths::OPEN_BUTTON);
        EXPECT_FLOAT_EQ(calendar.game.automation.FindWidget<engine::ScrollView>(DailyPaths::LIST)
                                .VerticalNormalizedPosition(),
                        c.position);
    }
}

}  // namespace
}  // namespace tankyard
