/*
 * Plays the tapping minigame from its open button to its result, and checks when it is offered,
 * which prizes a tap count earns and how saved values are read. Most tests start from a save made
 * by WithRecord, which puts the last game far enough back for the open button to be there at once.
 * Play then goes through the countdown and the tapping, and leaves the game at its result, where
 * events, boosts, windows and the new record are compared.
 */
#include "ui/blitz/UIBlitz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/FakeClock.h"
#include "ui/blitz/BlitzPaths.h"
#include "ui/blitz/UIBlitzTapWindow.h"
#include "ui/timewarp/TimeWarpGame.h"
#include "ui/timewarp/TimeWarpPaths.h"

namespace tankyard {
namespace {

using testing::TimeWarpGame;

// Counted in Duration's own unit, which is that of the clock's ticks, so it can be added to and
// subtracted from them directly.
constexpr std::int64_t HOUR = Duration(std::chrono::hours(1)).count();

// A game whose last blitz, with this record, started an hour before the game does.
TimeWarpGame::Save WithRecord(int record) {
    // The save is the record and the last start in ticks, parted by a semicolon; a record of 60
    // gives "60;" and then the tick count.
    return {{"BLITZ", std::to_string(record) + ";" +
                              std::to_string(engine::FakeClock::DEFAULT_START_TICKS - HOUR)}};
}

UIBlitz& Blitz(TimeWarpGame& game) {
    return game.automation.FindWidget<UIBlitz>(BlitzPaths::BLITZ);
}

// Opens the game, counts down and taps `taps` times, then waits for the end of the tapping.
void Play(TimeWarpGame& game, int taps) {
    game.Tap(BlitzPaths::OPEN_BUTTON);
    // Which window opens depends on the record, and each has its own start button, so the helper
    // asks the game instead of the caller.
    const bool record = game.IsShown(BlitzPaths::BEAT_RECORD_WINDOW);
    game.Tap(record ? BlitzPaths::BEAT_RECORD_START_BUTTON : BlitzPaths::FIRST_TIME_START_BUTTON);
    auto& window = game.automation.FindWidget<UIBlitzTapWindow>(BlitzPaths::TAP_WINDOW);
    window.OnButtonTap();
    EXPECT_EQ(window.Taps(), 0) << "a tap in the countdown counts";
    // The extra 0.05 s carries the game past the end of the countdown, as it does for the tapping
    // below.
    game.StepSeconds(4.05);
    // A failed assertion here leaves only Play; the calling test goes on with its own checks.
    ASSERT_TRUE(window.IsTapping());
    // The handler is called directly, so that even 65 taps use up none of the tapping time.
    for (int i = 0; i < taps; ++i) {
        window.OnButtonTap();
    }
    game.StepSeconds(11.05);
    EXPECT_FALSE(game.IsShown(BlitzPaths::TAP_WINDOW));
}

long Count(const std::vector<std::string>& events, const std::string& name) {
    return std::count(events.begin(), events.end(), name);
}

TEST(UIBlitz, ANewGameOffersTheFirstGameTenMinutesAfterTheSceneCameUp) {
    TimeWarpGame game;
    // 599 s is just short of the ten minutes; the next step brings the total to 600.1 s, just past
    // them.
    game.StepSeconds(599);
    EXPECT_FALSE(game.IsShown(BlitzPaths::OPEN_BUTTON));
    game.StepSeconds(1.1);
    EXPECT_TRUE(game.IsShown(BlitzPaths::OPEN_BUTTON));
    game.Tap(BlitzPaths::OPEN_BUTTON);
    EXPECT_TRUE(game.IsShown(BlitzPaths::FIRST_TIME_WINDOW));
    // Leaving without playing still starts the cooldown.
    game.Tap(BlitzPaths::FIRST_TIME_CLOSE_BUTTON);
    EXPECT_FALSE(game.IsShown(BlitzPaths::OPEN_BUTTON));
}

// Faults: the prizes came only when the win window was closed, so quitting before lost them;
// now they come with the result.
TEST(UIBlitz, TheResultOnBothSidesOfTheThresholds) {
    // A win takes at least 50 taps and at least the record. With a record, the double prize starts
    // at the larger of 50 and the record plus 5: 65 for a record of 60, 50 for one of 30. Without
    // a record, 50 taps earn the single prize only.
    const struct {
        const char* name;
        int record;
        int taps;
        const char* event;
        int boosts;
        bool warp;
        int recordAfter;
    } cases[] = {
            {"no record, 49", 0, 49, "blitz_lose", 0, false, 0},
            {"no record, 50", 0, 50, "blitz_win_single_prize", 1, false, 50},
            {"record 60, 59", 60, 59, "blitz_lose", 0, false, 60},
            {"record 60, 60", 60, 60, "blitz_win_single_prize", 1, false, 60},
            {"record 60, 64", 60, 64, "blitz_win_single_prize", 1, false, 64},
            {"record 60, 65", 60, 65, "blitz_win_double_prize", 1, true, 65},
            {"record 30, 49", 30, 49, "blitz_lose", 0, false, 30},
            {"record 30, 50", 30, 50, "blitz_win_double_prize", 1, true, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimeWarpGame game(WithRecord(c.record));
        Play(game, c.taps);
        EXPECT_EQ(Count(game.Events(), c.event), 1);
        EXPECT_EQ(game.scene.boosts->FREE_BOOST().Count(), c.boosts);
        EXPECT_EQ(game.IsShown(TimeWarpPaths::RECEIVE_WINDOW), c.warp);
        // This holds the record, not the last attempt: 49 taps against a record of 30 are more
        // than 30 but still lose, so it stays at 30.
        EXPECT_EQ(Blitz(game).PreviousAttemptTaps(), c.recordAfter);
        EXPECT_EQ(game.IsShown(BlitzPaths::LOSE_WINDOW), c.boosts == 0);
        if (c.boosts > 0) {
            EXPECT_TRUE(game.IsShown(BlitzPaths::WIN_WINDOW));
            EXPECT_EQ(game.IsShown(BlitzPaths::BOTH_PRIZES_MESSAGE), c.warp);
            EXPECT_EQ(game.IsShown(BlitzPaths::FIRST_PRIZE_ONLY_MESSAGE), !c.warp);
            // The warp's receive window lies over the win window until it is collected.
            if (c.warp) {
                game.Tap(TimeWarpPaths::RECEIVE_CLOSE_BUTTON);
            }
            game.Tap(BlitzPaths::WIN_CLOSE_BUTTON);
            EXPECT_EQ(game.scene.boosts->FREE_BOOST().Count(), 1) << "closing granted again";
        }
    }
}

TEST(UIBlitz, TheBarIsAtLeastFiftyTapsLongAndFiveBeyondTheRecord) {
    const struct {
        int record;
        float max;
    } cases[] = {{0, 50}, {45, 50}, {46, 51}, {60, 65}};
    // The length is the larger of 50 and the record plus 5, so 45 is the last record that keeps it
    // at 50 and 46 is the first to give 51.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        TimeWarpGame game(WithRecord(c.record));
        game.Tap(BlitzPaths::OPEN_BUTTON);
        // Made active directly, so the bar can be read without choosing a start button or sitting
        // through a game.
        game.automation.FindWidget<UIBlitzTapWindow>(BlitzPaths::TAP_WINDOW)
                .GetGameObject()
                .SetActive(true);
        EXPECT_FLOAT_EQ(
                game.automation.FindWidget<engine::ProgressBar>(BlitzPaths::PROGRESS).MaxValue(),
                c.max);
        EXPECT_EQ(game.Read(BlitzPaths::PREVIOUS_ATTEMPT_TEXT),
                  "Your previous record: " + std::to_string(c.record));
    }
}

// Faults: a saved record out of reach made sums overflow, and a last game in the future kept
// the game away until the clock got there.
TEST(UIBlitz, SavedValuesOutOfReachAreBroughtBack) {
    TimeWarpGame high(WithRecord(2000000000));
    EXPECT_EQ(Blitz(high).PreviousAttemptTaps(), UIBlitz::MAX_RECORD);
    TimeWarpGame low(WithRecord(-7));
    EXPECT_EQ(Blitz(low).PreviousAttemptTaps(), 0);

    TimeWarpGame future({{"BLITZ", "60;" + std::to_string(engine::FakeClock::DEFAULT_START_TICKS +
                                                          1000 * HOUR)}});
    const std::int64_t start = future.NowTicks();
    // The time read may lie anywhere up to now, hence no exact value. Left 1000 hours ahead, it
    // would keep the button hidden far beyond the 600.2 s stepped below.
    EXPECT_LE(Blitz(future).PrevBlitzTime()->Ticks(), start);
    future.StepSeconds(600.2);
    EXPECT_TRUE(future.IsShown(BlitzPaths::OPEN_BUTTON));
}

}  // namespace
}  // namespace tankyard
