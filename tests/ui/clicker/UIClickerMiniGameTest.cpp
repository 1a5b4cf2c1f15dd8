/*
 * Plays the upgrade challenge of the clicker through the widgets a player sees, then checks texts,
 * visibility, balance and the wait for the next offer. Each case builds its own ClickerGame, steps
 * it to the first offer at 300 s, and taps, skips or ignores that offer. Time moves only in frames
 * of 0.1 s, and every tap takes one of them, so the waits subtract the frames that taps have used.
 * ExpectNextOfferIn closes many of the cases, and it must be called at the very moment from which
 * the wait is counted. The last test builds the challenge alone and expects a message that names
 * the missing builder.
 */
#include "ui/clicker/UIClickerMiniGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/HeadlessWorld.h"
#include "numbers/BigNumber.h"
#include "support/ErrorLog.h"
#include "ui/clicker/ClickerBuilder.h"
#include "ui/clicker/ClickerGame.h"
#include "ui/clicker/ClickerPaths.h"
#include "ui/common/Widgets.h"
#include "ui/hub/HubPaths.h"

namespace tankyard {
namespace {

using testing::ClickerGame;

// The wording and numbers are spelled out, so a change of the window's texts has to be repeated
// here. Read returns a std::string, so comparing it with these pointers compares the characters.
constexpr const char* OFFER = "x3 BOOST - tap 30 times in 5 seconds";
constexpr const char* SUCCESS = "Success! Production x3 for 2 min.";
constexpr const char* TOO_SLOW = "Too slow!";

// Checks that the window shows a fresh offer.
void ExpectOffer(const ClickerGame& game) {
    // ASSERT leaves only this helper: the calling test goes on, but the texts of a window that is
    // not shown are not compared.
    ASSERT_TRUE(game.IsShown(ClickerPaths::CHALLENGE_WINDOW));
    EXPECT_EQ(game.Read(ClickerPaths::CLICKS_COUNTER), OFFER);
    EXPECT_EQ(game.Read(ClickerPaths::TIMER_TEXT), "You will miss the challenge in: 10 sec.");
    EXPECT_EQ(game.Read(ClickerPaths::SKIP_BUTTON), "SKIP");
    EXPECT_TRUE(game.IsShown(ClickerPaths::SKIP_BUTTON));
    EXPECT_TRUE(game.IsShown(ClickerPaths::CHALLENGE_BUTTON));
}

// An offer, as opposed to a closed window or a result that stays until the next offer.
bool IsOffered(const ClickerGame& game) {
    // Both parts are needed, because a result keeps the window open and hides only the challenge
    // button. A running countdown passes too, since its button is still shown.
    return game.IsShown(ClickerPaths::CHALLENGE_WINDOW) &&
           game.IsShown(ClickerPaths::CHALLENGE_BUTTON);
}

// Checks that the next offer opens `seconds` from now, and not a frame earlier.
void ExpectNextOfferIn(ClickerGame& game, double seconds) {
    // Stops one frame short of the moment: for 300 s that is 299.9 s, where no offer may be open,
    // and the frame after it must bring one. Earlier moments are not looked at.
    game.StepSeconds(seconds - ClickerGame::FRAME_SECONDS);
    EXPECT_FALSE(IsOffered(game)) << "the offer came early";
    game.StepSeconds(ClickerGame::FRAME_SECONDS);
    ExpectOffer(game);
}

TEST(UIClickerMiniGame, TheFirstOfferComesFiveMinutesAfterTheSceneStarts) {
    ClickerGame game;
    EXPECT_FALSE(game.IsShown(ClickerPaths::CHALLENGE_WINDOW));
    ExpectNextOfferIn(game, 300);
    EXPECT_TRUE(game.IsShown(ClickerPaths::MINI_GAME));
}

TEST(UIClickerMiniGame, AnIgnoredOfferCountsDownClosesAfterTenSecondsAndReturnsAfterFive) {
    ClickerGame game;
    game.StepSeconds(300);
    // The fresh offer reads 10, so the first full second brings 9 and the ninth brings 1. The
    // tenth closes the window instead of showing 0.
    for (int left = 9; left >= 1; --left) {
        game.StepSeconds(1);
        EXPECT_EQ(game.Read(ClickerPaths::TIMER_TEXT),
                  "You will miss the challenge in: " + std::to_string(left) + " sec.");
    }
    game.StepSeconds(1);
    EXPECT_FALSE(game.IsShown(ClickerPaths::CHALLENGE_WINDOW));
    // The 300 s count from the closing of the window, not from the opening of the ignored offer.
    ExpectNextOfferIn(game, 300);
}

// The first tap starts a countdown from 5 and is not counted; the skip button goes with the first
// counted tap, and the result comes 6 seconds after the first tap.
TEST(UIClickerMiniGame, TheFirstTapStartsTheCountdownAndTheTapsAfterItAreCounted) {
    ClickerGame game;
    game.StepSeconds(300);
    // With 0 counted taps this is one tap, the one that starts the countdown.
    game.StartChallengeAndTap(0);
    EXPECT_EQ(game.Read(ClickerPaths::CLICKS_COUNTER), "Taps: 0");
    EXPECT_EQ(game.Read(ClickerPaths::TIMER_TEXT), "Time left: 5");
    EXPECT_TRUE(game.IsShown(ClickerPaths::SKIP_BUTTON));

    game.Tap(ClickerPaths::CHALLENGE_BUTTON, 2);
    EXPECT_EQ(game.Read(ClickerPaths::CLICKS_COUNTER), "Taps: 2");
    EXPECT_FALSE(game.IsShown(ClickerPaths::SKIP_BUTTON));

    // The two counted taps have used 0.2 s since the first tap, so 0.8 s more ends exactly one
    // second after it, where the countdown turns to 4.
    game.StepSeconds(1 - 2 * ClickerGame::FRAME_SECONDS);
    for (int left = 4; left >= 0; --left) {
        EXPECT_EQ(game.Read(ClickerPaths::TIMER_TEXT), "Time left: " + std::to_string(left));
        // The step after reading 0 leads from 5 s to 6 s after the first tap, so when the loop
        // ends the result is already shown.
        game.StepSeconds(1);
    }
    EXPECT_EQ(game.Read(ClickerPaths::CLICKS_COUNTER), TOO_SLOW);
    EXPECT_EQ(game.Read(ClickerPaths::TIMER_TEXT), "Next challenge in 5 min.");
}

TEST(UIClickerMiniGame, ThirtyCountedTapsWithinTheCountdownSucceedAndTwentyNineAreTooSlow) {
    const struct {
        const char* name;
        int quickTaps;
        // A last tap this long after the first, when given.
        double lastTapAfterSeconds;
        const char* result;
    } cases[] = {
            {"30 counted taps", 30, 0, SUCCESS},
            {"29 counted taps", 29, 0, TOO_SLOW},
            {"the 30th tap at 5.9 s, while the countdown shows 0", 29, 5.9, SUCCESS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickerGame game;
        game.StepSeconds(300);
        game.StartChallengeAndTap(c.quickTaps);
        if (c.lastTapAfterSeconds > 0) {
            // The first tap and 29 quick ones end 2.9 s after the first. Stepping 5.9 - 30 * 0.1 =
            // 2.9 s leads to 5.8 s, and the frame of the last tap itself makes it 5.9 s.
            game.StepSeconds(c.lastTapAfterSeconds -
                             (1 + c.quickTaps) * ClickerGame::FRAME_SECONDS);
            EXPECT_EQ(game.Read(ClickerPaths::TIMER_TEXT), "Time left: 0");
            game.Tap(ClickerPaths::CHALLENGE_BUTTON);
        }
        game.StepUntilResult();

        EXPECT_EQ(game.Read(ClickerPaths::CLICKS_COUNTER), c.result);
        EXPECT_EQ(game.Read(ClickerPaths::TIMER_TEXT), "Next challenge in 5 min.");
        EXPECT_EQ(game.Read(ClickerPaths::SKIP_BUTTON), "CLOSE");
        EXPECT_TRUE(game.IsShown(ClickerPaths::SKIP_BUTTON));
        EXPECT_FALSE(game.IsShown(ClickerPaths::CHALLENGE_BUTTON));
        // StepUntilResult returns on the very frame that hides the challenge button, so the wait
        // for the next offer is measured from the result, whether won or lost.
        ExpectNextOfferIn(game, 300);
    }
}

// The fault: the result announced a production x3 that nothing paid. The increase is measured on
// the UTC clock, so time spent with the game paused or closed uses it up.
TEST(UIClickerMiniGame, ASuccessReallyPaysTripleProductionForTwoMinutes) {
    ClickerGame game;
    game.StepSeconds(300);
    game.StartChallengeAndTap(30);
    game.StepUntilResult();
    // The balance is taken on the frame of the result, so what was earned before the increase does
    // not enter the differences below.
    const BigNumber atSuccess = game.scene.money->UserMoney();
    game.StepSeconds(ClickerGame::FRAME_SECONDS);
    EXPECT_EQ(game.Read(HubPaths::PRODUCTION_TEXT), "3 / sec");

    // With the frame stepped above this makes exactly 120 s, or 120 * 3 = 360. The ten seconds
    // after it add 10 * 1, which gives 370.
    game.StepSeconds(120 - ClickerGame::FRAME_SECONDS);
    EXPECT_EQ(game.scene.money->UserMoney() - atSuccess, 360) << "120 ticks of 3";
    EXPECT_EQ(game.Read(HubPaths::PRODUCTION_TEXT), "1 / sec");
    game.StepSeconds(10);
    EXPECT_EQ(game.scene.money->UserMoney() - atSuccess, 370) << "then ticks of 1 again";
}

TEST(UIClickerMiniGame, TheIncreaseFollowsTheUtcClock) {
    const struct {
        const char* name;
        // Left empty for the case that must fail, which then gets 29 counted taps instead of 30.
        // Otherwise it runs between the result and the next frame.
        std::function<void(ClickerGame&)> afterSuccess;
        const char* production;
    } cases[] = {
            {"too slow pays nothing more", nullptr, "1 / sec"},
            {"a success pays x3", [](ClickerGame&) {}, "3 / sec"},
            {"time away uses the increase up",
             [](ClickerGame& game) { game.scene.headless.AdvanceClock(120); }, "1 / sec"},
            {"1 minute away leaves 1 minute of it",
             [](ClickerGame& game) { game.scene.headless.AdvanceClock(60); }, "3 / sec"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickerGame game;
        game.StepSeconds(300);
        game.StartChallengeAndTap(c.afterSuccess ? 30 : 29);
        game.StepUntilResult();
        if (c.afterSuccess) {
            c.afterSuccess(game);
        }
        // The text is read one frame after the clock has moved. Of the 120 s of increase, 60 s
        // away leave about 60, so it still reads 3, while 120 s away leave nothing.
        game.StepSeconds(ClickerGame::FRAME_SECONDS);
        EXPECT_EQ(game.Read(HubPaths::PRODUCTION_TEXT), c.production);
    }
}

TEST(UIClickerMiniGame, SkippingAnOfferOrAStartedChallengeEndsItWithoutResult) {
    const struct {
        const char* name;
        int tapsBeforeSkip;
    } cases[] = {
            {"the offer", 0},
            {"right after the first tap", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickerGame game;
        game.StepSeconds(300);
        // Zero taps do nothing and take no frame, so the first case skips the untouched offer.
        game.Tap(ClickerPaths::CHALLENGE_BUTTON, c.tapsBeforeSkip);
        game.Tap(ClickerPaths::SKIP_BUTTON);
        EXPECT_FALSE(game.IsShown(ClickerPaths::CHALLENGE_WINDOW));

        ExpectNextOfferIn(game, 300);
        // A full second challenge follows, because a tap count or countdown left over from the
        // skipped one would show only there.
        game.StartChallengeAndTap(30);
        game.StepUntilResult();
        EXPECT_EQ(game.Read(ClickerPaths::CLICKS_COUNTER), SUCCESS)
                << "the next challenge counts from 0 and runs its own countdown";
    }
}

TEST(UIClickerMiniGame, ClosingAResultKeepsTheWaitForTheNextOfferThatAlreadyRuns) {
    ClickerGame game;
    game.StepSeconds(300);
    game.StartChallengeAndTap(30);
    game.StepUntilResult();
    game.StepSeconds(100);
    EXPECT_TRUE(game.IsShown(ClickerPaths::CHALLENGE_WINDOW)) << "a result stays until closed";

    game.Tap(ClickerPaths::SKIP_BUTTON);
    EXPECT_FALSE(game.IsShown(ClickerPaths::CHALLENGE_WINDOW));
    // The wait began with the result: 100 s were stepped and the closing tap took one frame, so
    // 300 - 100 - 0.1 = 199.9 s remain. A wait restarted by closing would bring the offer too
    // late.
    ExpectNextOfferIn(game, 200 - ClickerGame::FRAME_SECONDS);
}

// The challenge pays its reward through the game manager's MoneyController; a scene that forgets
// it is a mistake of whoever composes the scene, and says how to fix it.
TEST(UIClickerMiniGameWiringTest, AChallengeWithoutTheGameManagerStopsNamingTheMissingBuilder) {
    // Shared by both build variants below, so that they load the same scene and run the same
    // single frame.
    const auto loadChallengeAlone = [](engine::HeadlessWorld& world) {
        world.LoadStartupScene("ChallengeAlone", [](engine::Scene& scene) {
            BuildClickerMiniGame(BuildCanvas(scene));
        });
        world.Step();
    };
    constexpr const char* MESSAGE =
            "is missing a MoneyController in the loaded scenes: build the game manager with "
            "BuildGameManager";
#ifdef NDEBUG
    ExpectErrorLog(MESSAGE);
    engine::HeadlessWorld world;
    loadChallengeAlone(world);
#else
    // Without NDEBUG the process is expected to end. The world is therefore created inside the
    // statement, which the death test runs in a child process, and the message is matched against
    // its error output.
    EXPECT_DEATH(
            {
                engine::HeadlessWorld world;
                loadChallengeAlone(world);
            },
            MESSAGE);
#endif
}

}  // namespace
}  // namespace tankyard
