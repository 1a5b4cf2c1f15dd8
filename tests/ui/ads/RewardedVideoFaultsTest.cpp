/*
 * Checks how the rewarded-video flow copes with notices that come late or twice, and with requests
 * that overlap. The tests script an AdsWorld, mostly so that a load or show hangs, and then play
 * the service's part by posting notices to video 0, the one loaded at start-up. A posted notice
 * takes effect in the next Step, so post, step and expectation must keep that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "services/RewardedVideoNotice.h"
#include "support/ErrorLog.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/AdsWorld.h"

namespace tankyard {
namespace {

using testing::AdsWorld;
using testing::RewardRow;
using Event = RecordingAttributionService::RecordedEvent;
using Kind = RewardedVideoNotice::Kind;
using Load = ScriptedRewardedVideoService::Load;
using Show = ScriptedRewardedVideoService::Show;

constexpr std::string_view WATCH_ROW = "Canvas/WatchRow";

// Each test pins one fault of the ads flow; the video's answers are posted by hand where their
// timing matters.

TEST(RewardedVideoFaults, ARewardNoticeAfterTheRewardRanRunsNothing) {
    // The hanging show sends no notices of its own, so both rewards come from the test. The first
    // already settles the request, without a close, and the second finds nobody waiting.
    AdsWorld world({{.show = Show::Hang}});
    RewardRow& row = world.AddRewardRow("WatchRow");
    world.automation.ClickButton(WATCH_ROW);
    world.videos->Post(0, {Kind::EarnedReward, ""});
    world.Step();
    ASSERT_EQ(row.rewards, 1);

    world.videos->Post(0, {Kind::EarnedReward, ""});
    world.Step();
    EXPECT_EQ(row.rewards, 1);
    EXPECT_TRUE(world.Logged("Ignored a reward notice: no video is waiting for one."));
}

TEST(RewardedVideoFaults, AReloadFailingRightAfterACompletedVideoTellsThePlayerNothing) {
    ExpectErrorLog("Failed to load video ad. No fill");
    // The empty first script completes inside the click, and its close starts the load that takes
    // the second script and fails. The request is settled by then, so the failure is logged
    // without an ad_failed event or a popup.
    AdsWorld world({{}, {.load = Load::FailToLoad, .message = "No fill"}});
    RewardRow& row = world.AddRewardRow("WatchRow");
    world.automation.ClickButton(WATCH_ROW);
    ASSERT_EQ(world.videos->VideosCreated(), 2u) << "the reload follows the close at once";
    EXPECT_EQ(row.rewards, 1);
    EXPECT_FALSE(world.PopupIsUp());
    EXPECT_FALSE(world.BlockerIsUp());
    EXPECT_EQ(world.AdEvents(), (std::vector<Event>{{"ad_closed", {}}}));
}

TEST(RewardedVideoFaults, ASecondRequestWhileOneIsOutstandingIsRefused) {
    AdsWorld world({{.show = Show::Hang}});
    RewardRow& first = world.AddRewardRow("FirstRow", Pin(Anchor::CENTER, {0, 200}, {300, 80}));
    RewardRow& second = world.AddRewardRow("SecondRow", Pin(Anchor::CENTER, {0, 0}, {300, 80}));
    world.automation.ClickButton("Canvas/FirstRow");
    EXPECT_FALSE(world.automation.ClickButton("Canvas/SecondRow")) << "the blocker takes it";
    // Past the blocker, as a screen asking the broker itself would.
    world.automation.ClickButtonImmediately("Canvas/SecondRow");
    EXPECT_TRUE(world.Logged("Refused a video request: another one is outstanding."));

    world.videos->Post(0, {Kind::EarnedReward, ""});
    world.Step();
    EXPECT_EQ(first.rewards, 1);
    // One click, not two: the blocker kept the first from the button, and the second arrived but
    // had its request refused.
    EXPECT_EQ(second.clicks, 1);
    EXPECT_EQ(second.rewards, 0) << "no screen is rewarded with another screen's callback";
}

TEST(RewardedVideoFaults, ARewardWhoseScreenIsGoneIsDropped) {
    AdsWorld world({{.show = Show::Hang}});
    world.AddRewardRow("WatchRow");
    world.automation.ClickButton(WATCH_ROW);
    world.headless.GetWorld().Destroy(world.automation.Find(WATCH_ROW));
    world.Step();

    // The request outlives its row: the reward has no one to run for, yet reading it must still
    // lift the blocker.
    world.videos->Post(0, {Kind::EarnedReward, ""});
    world.Step();
    EXPECT_TRUE(world.Logged("Dropped a reward: the screen that asked for it is gone."));
    EXPECT_FALSE(world.BlockerIsUp());
}

TEST(RewardedVideoFaults, ATimedOutVideosLateNoticesAreIgnored) {
    ExpectErrorLog("Video ad request failed. No answer from the ads service in 30 s.");
    AdsWorld world({{.load = Load::Hang}});
    RewardRow& row = world.AddRewardRow("WatchRow");
    world.automation.ClickButton(WATCH_ROW);
    world.StepSeconds(AdsManager::ANSWER_TIMEOUT_SECONDS);
    ASSERT_TRUE(world.PopupIsUp());
    world.automation.ClickButton(LoadingBuilder::POPUP_OK_BUTTON);
    world.Step();

    // Taken at face value, these would show video 0, reward the row and start a reload; the three
    // counts below rule out one each.
    for (const Kind kind : {Kind::Loaded, Kind::EarnedReward, Kind::Closed}) {
        world.videos->Post(0, {kind, ""});
    }
    world.Step();
    EXPECT_EQ(world.videos->ShowCalls(), 0);
    EXPECT_EQ(row.rewards, 0);
    EXPECT_EQ(world.videos->VideosCreated(), 1u) << "the old video's close starts no reload";

    world.automation.ClickButton(WATCH_ROW);
    EXPECT_EQ(world.videos->ShowCalls(), 1);
    EXPECT_EQ(row.rewards, 1) << "the next request loads a new video and shows it";
}

TEST(RewardedVideoFaults, ALoadedNoticeReadAfterTheVideoWasShownDoesNotShowItAgain) {
    // The script never reports the load, so the one Loaded notice is the test's own, still unread
    // when the show is requested. Showing again on reading it would make the count 2.
    AdsWorld world({{.load = Load::Hang, .show = Show::Hang}});
    // Loaded, as the service says it is before its notice has been read.
    world.videos->Post(0, {Kind::Loaded, ""});
    world.Callbacks().ShowVideoAd({});
    world.Step();
    EXPECT_EQ(world.videos->ShowCalls(), 1);
}

}  // namespace
}  // namespace tankyard
