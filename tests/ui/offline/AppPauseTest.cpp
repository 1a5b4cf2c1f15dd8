#include "ui/offline/AppPause.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/offline/OfflineGame.h"
#include "ui/offline/OfflinePaths.h"

namespace tankyard {
namespace {

using std::chrono::hours;
using testing::LeftAgo;
using testing::OfflineGame;

// A new game, so the window stays closed at start and only the pause can open it.
TEST(AppPauseTest, APauseOfAMinuteOrMoreOpensTheWindowForTheTimeSinceItBegan) {
    struct Case {
        const char* name;
        double seconds;
        // The away text of the window that opened; none when it stayed closed.
        std::optional<std::string> away;
        const char* cash;
    };
    const std::vector<Case> cases = {
            {"59 seconds are not time away", 59, std::nullopt, "8000"},
            {"a minute is", 60, "Away for 1m", "8006"},
            {"two hours pay the one-hour limit", 7200, "Away for 2h", "8360"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfflineGame game;
        game.PauseFor(c.seconds);
        EXPECT_EQ(game.IsShown(OfflinePaths::WINDOW), c.away.has_value());
        if (c.away) {
            EXPECT_EQ(game.Read(OfflinePaths::AWAY_TIME_TEXT), *c.away);
        }
        EXPECT_EQ(game.Cash(), c.cash);
        EXPECT_FALSE(game.appPause.PauseStart().has_value()) << "the pause is done with";
    }
}

// Without focus the game keeps running and producing, so that time is not owed.
TEST(AppPauseTest, ALossOfFocusAlonePaysNothing) {
    OfflineGame game;
    engine::World& world = game.scene.headless.GetWorld();
    world.SetApplicationFocus(false);
    game.scene.headless.AdvanceClock(7200);
    world.SetApplicationFocus(true);
    game.Step();
    EXPECT_FALSE(game.IsShown(OfflinePaths::WINDOW));
    EXPECT_EQ(game.Cash(), "8000");
}

// A restore brings a focus notice and a pause notice, in either order; the pause is paid once.
TEST(AppPauseTest, ARestoreWithBothNoticesPaysOnce) {
    struct Case {
        const char* name;
        bool focusFirst;
    };
    for (const Case c : {Case{"focus back first", true}, Case{"pause over first", false}}) {
        SCOPED_TRACE(c.name);
        OfflineGame game;
        engine::World& world = game.scene.headless.GetWorld();
        world.SetApplicationFocus(false);
        world.SetApplicationPaused(true);
        game.scene.headless.AdvanceClock(7200);
        if (c.focusFirst) {
            world.SetApplicationFocus(true);
            world.SetApplicationPaused(false);
        } else {
            world.SetApplicationPaused(false);
            world.SetApplicationFocus(true);
        }
        game.Step();
        EXPECT_EQ(game.Cash(), "8360");
        EXPECT_EQ(game.Logged("UIOfflineEarnings :: Paid"), 1);
    }
}

TEST(AppPauseTest, APauseIsPaidOnceHoweverManyResumesAreReported) {
    OfflineGame game;
    game.PauseFor(7200);
    ASSERT_EQ(game.Cash(), "8360");
    game.scene.headless.AdvanceClock(600);
    game.appPause.HandleApplicationResume();
    EXPECT_EQ(game.Cash(), "8360");
    EXPECT_EQ(game.Logged("UIOfflineEarnings :: Paid"), 1);
}

// The video sends a phone's game to the background; coming back from it is not time away.
TEST(AppPauseTest, LeavingTheGameForAVideoOpensNothing) {
    OfflineGame game(LeftAgo(hours(5)));
    ASSERT_TRUE(game.automation.ClickButton(OfflinePaths::WATCH_AD_BUTTON));
    game.PauseFor(7200);
    EXPECT_EQ(game.Cash(), "8360") << "no second opening";
    game.StepSeconds(6);
    EXPECT_EQ(game.Cash(), "8720") << "the video's reward, once";
    EXPECT_EQ(game.Logged("UIOfflineEarnings :: Paid"), 2);

    game.PauseFor(7200);
    EXPECT_EQ(game.Cash(), "9080") << "once the video is over, a pause counts again";
}

}  // namespace
}  // namespace tankyard
