/*
 * Drives video requests from the click or the broker call to their end and checks what the player,
 * the screen and the analytics get. The parameterised test runs the table of script paths through
 * a real watch button; the tests after it cover input and pause blocking, a request made during a
 * load, a missing callback and the ids passed on. While a request is outstanding the blocker is up
 * and the pause probe is disabled, and both must be undone however it ends.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "services/RewardedVideoNotice.h"
#include "support/ErrorLog.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/AdsWorld.h"
#include "ui/ads/RewardedVideoScriptPaths.h"

namespace tankyard {
namespace {

using testing::AD_CLOSED;
using testing::AdsWorld;
using testing::RewardRow;
using testing::ScriptPath;
using testing::ScriptPaths;
using Event = RecordingAttributionService::RecordedEvent;
using Kind = RewardedVideoNotice::Kind;
using Load = ScriptedRewardedVideoService::Load;
using Show = ScriptedRewardedVideoService::Show;

constexpr std::string_view WATCH_ROW = "Canvas/WatchRow";

class RewardedVideoScriptPath : public ::testing::TestWithParam<testing::ScriptedDelivery> {};

// Through a screen's watch button, from the click to the end of the flow, with the player
// dismissing the popup where one comes.
TEST_P(RewardedVideoScriptPath, EndsTheRequestAsTheScriptSays) {
    const auto& [path, delivery] = GetParam();
    for (const std::string& error : path.errors) {
        ExpectErrorLog(error);
    }
    AdsWorld world(path.scripts, delivery);
    RewardRow& row = world.AddRewardRow("WatchRow");
    ASSERT_TRUE(world.ClickerIsReachable());

    const double clickedAt = world.Seconds();
    ASSERT_TRUE(world.automation.ClickButton(WATCH_ROW));
    // Stops when the request settles, either by lifting the blocker or by raising the popup. The
    // 31 s bound lies just past the 30 s answer timeout: a flow that never settles leaves the loop
    // and fails the time check below instead of running forever.
    while (world.BlockerIsUp() && !world.PopupIsUp() && world.Seconds() - clickedAt < 31) {
        ASSERT_FALSE(world.ClickerIsReachable()) << "input is blocked while the request runs";
        ASSERT_FALSE(world.pauseProbe->IsEnabled());
        world.Step();
    }
    EXPECT_NEAR(world.Seconds() - clickedAt, path.settlesAfterSeconds, 0.05);
    // Asserted rather than expected, because the steps below dismiss a popup that has to be there.
    ASSERT_EQ(world.PopupIsUp(), path.popup);
    if (path.popup) {
        EXPECT_EQ(world.automation.ReadText(LoadingBuilder::POPUP_MESSAGE),
                  "No ads to show currently. Try later!");
        EXPECT_TRUE(world.BlockerIsUp()) << "the blocker stays until the popup is dismissed";
        world.automation.ClickButton(LoadingBuilder::POPUP_OK_BUTTON);
        world.Step();
    }

    EXPECT_FALSE(world.BlockerIsUp());
    EXPECT_TRUE(world.ClickerIsReachable());
    EXPECT_TRUE(world.pauseProbe->IsEnabled());
    EXPECT_EQ(row.clicks, 1);
    EXPECT_EQ(row.rewards, path.rewards);
    EXPECT_EQ(world.AdEvents(), path.adEvents);
    // Counts the start-up's load too: Complete gives 2, as its close starts a reload, while
    // FailToShow stays at 1 because a failure leaves the next load to the next request.
    EXPECT_EQ(world.videos->VideosCreated(), path.videosCreated);
    if (!path.ignored.empty()) {
        EXPECT_TRUE(world.Logged(path.ignored));
    }
}

// Eight script paths times two deliveries make 16 tests, with names such as CompleteInTheCall.
INSTANTIATE_TEST_SUITE_P(Scripts, RewardedVideoScriptPath, testing::EveryScriptedDelivery(),
                         testing::ScriptedDeliveryName);

TEST(RewardedVideoFlow, BlocksInputAndThePauseHandlerExactlyWhileARequestIsOutstanding) {
    AdsWorld world({{.show = Show::Hang}});
    RewardRow& row = world.AddRewardRow("WatchRow");
    engine::World& game = world.headless.GetWorld();
    EXPECT_TRUE(world.ClickerIsReachable());

    world.automation.ClickButton(WATCH_ROW);
    world.Step(10);
    EXPECT_FALSE(world.ClickerIsReachable());
    game.SetApplicationPaused(true);
    game.SetApplicationPaused(false);
    EXPECT_EQ(world.pauseProbe->pauses, 0) << "leaving the game for the video is not time away";

    // Both notices are posted before one Step, so the reward and the close are read in the same
    // frame.
    world.videos->Post(0, {Kind::EarnedReward, ""});
    world.videos->Post(0, {Kind::Closed, ""});
    world.Step();
    EXPECT_EQ(row.rewards, 1);
    EXPECT_TRUE(world.ClickerIsReachable()) << "in the very frame the reward ran";
    game.SetApplicationPaused(true);
    game.SetApplicationPaused(false);
    // Leaving and returning each call the handler, so one round trip counts 2 once the probe is
    // enabled again.
    EXPECT_EQ(world.pauseProbe->pauses, 2);
}

TEST(RewardedVideoFlow, ARequestDuringTheLoadShowsTheVideoOnceItHasLoaded) {
    AdsWorld world({{.load = Load::Hang}});
    RewardRow& row = world.AddRewardRow("WatchRow");
    world.automation.ClickButton(WATCH_ROW);
    world.Step(30);
    EXPECT_EQ(world.videos->ShowCalls(), 0);

    // The script leaves only the load hanging, so this notice lets the waiting request show the
    // video, which then completes and rewards the row within the same step.
    world.videos->Post(0, {Kind::Loaded, ""});
    world.Step();
    EXPECT_EQ(world.videos->ShowCalls(), 1);
    EXPECT_EQ(row.rewards, 1);
}

TEST(RewardedVideoFlow, WithoutARewardCallbackTheFlowStillEnds) {
    AdsWorld world(std::vector<AdsWorld::Script>{});
    world.Callbacks().ShowVideoAd({});
    world.Step();
    EXPECT_FALSE(world.BlockerIsUp());
    EXPECT_TRUE(world.pauseProbe->IsEnabled());
    EXPECT_EQ(world.AdEvents(), std::vector<Event>{AD_CLOSED});
}

TEST(RewardedVideoFlow, TheServiceGetsTheIdsOfTheSettings) {
    AdsWorld world(std::vector<AdsWorld::Script>{});
    world.Callbacks().ShowVideoAd({});
    world.Step();
    EXPECT_EQ(world.videos->ApplicationIds(),
              std::vector<std::string>{AdsWorld::SETTINGS.applicationId});
    // Two loads use the unit id, the start-up's and the reload after the close, while the
    // application id is passed just once.
    EXPECT_EQ(world.videos->UnitIds(),
              std::vector<std::string>(2, AdsWorld::SETTINGS.rewardedVideoUnitId));
}

}  // namespace
}  // namespace tankyard
