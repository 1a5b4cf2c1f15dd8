#include "ui/ads/StandInRewardedVideoService.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/PointerEvent.h"
#include "support/ErrorLog.h"
#include "ui/ads/AdsPaths.h"
#include "ui/ads/AdsWorld.h"

namespace tankyard {
namespace {

using testing::AdsWorld;
using testing::RewardRow;
using Behaviour = StandInRewardedVideoService::Behaviour;
using Event = RecordingAttributionService::RecordedEvent;

constexpr std::string_view WATCH_ROW = "Canvas/WatchRow";

TEST(StandInRewardedVideoService, AVideoWatchedToTheEndCountsDownAndEarnsTheReward) {
    AdsWorld world(Behaviour{});
    RewardRow& row = world.AddRewardRow("WatchRow");
    // The click goes through the row's own button, so the link from button to service is tested
    // too.
    world.automation.ClickButton(WATCH_ROW);
    ASSERT_TRUE(world.IsUp(AdsPaths::VIDEO));
    EXPECT_EQ(world.automation.ReadText(AdsPaths::VIDEO_TITLE), "Video");
    EXPECT_EQ(world.automation.ReadText(AdsPaths::VIDEO_COUNTDOWN), "5");
    EXPECT_EQ(world.automation.ReadText(AdsPaths::VIDEO_CLOSE_BUTTON), "Close");
    EXPECT_FALSE(world.ClickerIsReachable());

    world.StepSeconds(1);
    // The countdown rounds the remaining time up: after 1 s, 4 s are left and it reads 4; after
    // 4.9 s, 0.1 s is left and it still reads 1.
    EXPECT_EQ(world.automation.ReadText(AdsPaths::VIDEO_COUNTDOWN), "4");
    world.StepSeconds(3.9);
    EXPECT_EQ(world.automation.ReadText(AdsPaths::VIDEO_COUNTDOWN), "1");
    EXPECT_EQ(row.rewards, 0);

    world.StepSeconds(0.1);
    EXPECT_FALSE(world.IsUp(AdsPaths::VIDEO));
    // The video ends in the routine phase; its notices are read in the next frame's update.
    world.Step();
    EXPECT_EQ(row.rewards, 1);
    EXPECT_EQ(world.AdEvents(), (std::vector<Event>{{"ad_closed", {}}}));
    EXPECT_TRUE(world.ClickerIsReachable());
}

TEST(StandInRewardedVideoService, AVideoClosedEarlyEarnsNothing) {
    AdsWorld world(Behaviour{});
    RewardRow& row = world.AddRewardRow("WatchRow");
    world.automation.ClickButton(WATCH_ROW);
    world.StepSeconds(2);
    EXPECT_TRUE(world.automation.ClickButton(AdsPaths::VIDEO_CLOSE_BUTTON));
    EXPECT_FALSE(world.IsUp(AdsPaths::VIDEO));
    EXPECT_TRUE(world.ClickerIsReachable());

    // Running a whole video's length after the close shows that the closed video does not finish
    // in the background and pay out late.
    world.StepSeconds(StandInRewardedVideoService::VIDEO_SECONDS);
    EXPECT_EQ(row.rewards, 0);
    EXPECT_EQ(world.AdEvents(), (std::vector<Event>{{"ad_closed", {}}}));

    world.automation.ClickButton(WATCH_ROW);
    EXPECT_TRUE(world.IsUp(AdsPaths::VIDEO)) << "the next video loaded when this one closed";
}

// The second tap of a double tap on the watch button lands where the video's close button has
// just appeared.
TEST(StandInRewardedVideoService, ADoubleTapOnTheWatchButtonDoesNotCloseTheVideoItOpened) {
    AdsWorld world(Behaviour{});
    world.AddRewardRow("WatchRow", Pin(Anchor::CENTER, {0, -170}, {220, 64}));
    const glm::vec2 watch = world.automation.CenterOf(WATCH_ROW);
    // Checked before the taps, so that the first one is known to reach the watch button and not
    // something lying over it.
    ASSERT_EQ(world.ui.HitTest(watch), &world.automation.Find(WATCH_ROW));
    // Both taps are queued before any frame runs, so a single Step handles all four events, the
    // second tap at the point where the first has just opened the video.
    for (int tap = 0; tap < 2; ++tap) {
        world.headless.GetWorld().QueuePointerEvent({engine::PointerEventType::Down, watch});
        world.headless.GetWorld().QueuePointerEvent({engine::PointerEventType::Up, watch});
    }
    world.Step();
    ASSERT_EQ(world.ui.HitTest(watch), &world.automation.Find(AdsPaths::VIDEO_CLOSE_BUTTON))
            << "the close button must lie under the watch button for this test to mean much";
    EXPECT_TRUE(world.IsUp(AdsPaths::VIDEO));
    EXPECT_TRUE(world.AdEvents().empty());
}

struct FailingVideo {
    std::string name;
    Behaviour behaviour;
    // What the stand-in says, in the error line and the ad_failed event.
    std::string message;

    friend void PrintTo(const FailingVideo& row, std::ostream* out) { *out << row.name; }
};

class StandInFailure : public ::testing::TestWithParam<FailingVideo> {};

TEST_P(StandInFailure, TellsThePlayerAndRecordsTheFailure) {
    const FailingVideo& row = GetParam();
    // Declared before the world is built, so that the expected error is in place whenever the
    // service reports it.
    ExpectErrorLog(row.message);
    AdsWorld world(row.behaviour);
    RewardRow& watch = world.AddRewardRow("WatchRow");
    world.automation.ClickButton(WATCH_ROW);
    ASSERT_TRUE(world.PopupIsUp());
    EXPECT_FALSE(world.IsUp(AdsPaths::VIDEO));
    // The player reads the same text for both failures; the cause goes only to the error line and
    // the event.
    EXPECT_EQ(world.automation.ReadText(LoadingBuilder::POPUP_MESSAGE),
              "No ads to show currently. Try later!");
    world.automation.ClickButton(LoadingBuilder::POPUP_OK_BUTTON);
    world.Step();
    EXPECT_FALSE(world.BlockerIsUp());
    EXPECT_EQ(watch.rewards, 0);
    EXPECT_EQ(world.AdEvents(), (std::vector<Event>{{"ad_failed", {{"error", row.message}}}}));
}

// The generator makes each row's name part of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
        Settings, StandInFailure,
        ::testing::Values(
                FailingVideo{"NeverFills", {.fillRate = 0.0}, "No video available (ads_fill)."},
                FailingVideo{"FailsToShow",
                             {.failShow = true},
                             "The video could not be shown (ads_fail_show)."}),
        [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tankyard
