#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "economy/MoneyController.h"
#include "services/RewardedVideoNotice.h"
#include "support/ErrorLog.h"
#include "ui/ads/AdsWorld.h"
#include "ui/ads/RewardedVideoScriptPaths.h"
#include "ui/clicker/ClickerPaths.h"
#include "ui/hub/HubPaths.h"
#include "ui/upgradeshop/UpgradeShopPaths.h"

namespace tankyard {
namespace {

using testing::AdsWorld;
using testing::ScriptPath;
using testing::ScriptPaths;
using Delivery = ScriptedRewardedVideoService::Delivery;
using Event = RecordingAttributionService::RecordedEvent;
using Kind = RewardedVideoNotice::Kind;
using Show = ScriptedRewardedVideoService::Show;

const std::string AD_BUTTON =
        std::string(UpgradeShopPaths::CLICKER) + "/" + std::string(ClickerShopItemPaths::AD_BUTTON);
const std::string BUY_BUTTON = std::string(UpgradeShopPaths::CLICKER) + "/" +
                               std::string(ClickerShopItemPaths::BUY_BUTTON);
const Event AD_WATCHED{"ad_watched_clickerUpgrade", {}};

// The game scene with its videos from the scripted double, the clicker at 800 a tap and the
// upgrade shop open, so that its clicker row offers the video step that raises it to 2000.
class ClickerRowGame {
public:
    explicit ClickerRowGame(std::vector<AdsWorld::Script> scripts,
                            Delivery delivery = Delivery::InTheCall)
        : world(std::move(scripts), delivery),
          money(world.headless.FindObjectOfType<MoneyController>()) {
        money->SetClickerProduction(800);
        EXPECT_TRUE(world.automation.ClickToggle(HubPaths::UPGRADE_TAB));
        world.Step();
    }

    // Whether a tap on the video step's button would reach it, or something above takes it.
    [[nodiscard]] bool AdButtonIsReachable() {
        return world.ui.HitTest(world.automation.CenterOf(AD_BUTTON)) ==
               &world.automation.Find(AD_BUTTON);
    }
    [[nodiscard]] std::string ClickerProduction() const {
        return money->ClickerProduction().ToString();
    }

    AdsWorld world;
    MoneyController* money;
};

class ClickerRowVideo : public ::testing::TestWithParam<testing::ScriptedDelivery> {};

// Every way a video can go, from the tap on the clicker row's video step to the end of the flow,
// with the player dismissing the popup where one comes: the step is granted exactly when the
// reward is earned, once, and the input is blocked exactly while the request runs.
TEST_P(ClickerRowVideo, GrantsTheVideoStepExactlyAsTheScriptSays) {
    const auto& [path, delivery] = GetParam();
    for (const std::string& error : path.errors) {
        ExpectErrorLog(error);
    }
    ClickerRowGame game(path.scripts, delivery);
    AdsWorld& world = game.world;
    ASSERT_TRUE(game.AdButtonIsReachable());
    ASSERT_TRUE(world.ClickerIsReachable());

    const double clickedAt = world.Seconds();
    ASSERT_TRUE(world.automation.ClickButton(AD_BUTTON));
    while (world.BlockerIsUp() && !world.PopupIsUp() && world.Seconds() - clickedAt < 31) {
        ASSERT_FALSE(world.ClickerIsReachable()) << "input is blocked while the request runs";
        ASSERT_FALSE(game.AdButtonIsReachable());
        ASSERT_EQ(game.ClickerProduction(), "800") << "nothing is granted before the reward";
        world.Step();
    }
    EXPECT_NEAR(world.Seconds() - clickedAt, path.settlesAfterSeconds, 0.05);
    ASSERT_EQ(world.PopupIsUp(), path.popup);
    if (path.popup) {
        EXPECT_EQ(world.automation.ReadText(LoadingBuilder::POPUP_MESSAGE),
                  "No ads to show currently. Try later!");
        EXPECT_FALSE(world.ClickerIsReachable()) << "the blocker stays until the popup goes";
        world.automation.ClickButton(LoadingBuilder::POPUP_OK_BUTTON);
        world.Step();
    }

    EXPECT_FALSE(world.BlockerIsUp());
    EXPECT_TRUE(world.ClickerIsReachable());
    EXPECT_TRUE(world.pauseProbe->IsEnabled());
    const bool rewarded = path.rewards == 1;
    EXPECT_EQ(game.ClickerProduction(), rewarded ? "2000" : "800");
    EXPECT_EQ(world.IsUp(AD_BUTTON), !rewarded) << "a video step left unpaid is offered again";
    EXPECT_EQ(world.IsUp(BUY_BUTTON), rewarded) << "the cash step that follows the video step";
    std::vector<Event> adEvents = path.adEvents;
    if (rewarded) {
        // The reward runs in the broker's update after the close.
        adEvents.push_back(AD_WATCHED);
    }
    EXPECT_EQ(world.AdEvents(), adEvents);
    EXPECT_EQ(world.videos->VideosCreated(), path.videosCreated);
    if (!path.ignored.empty()) {
        EXPECT_TRUE(world.Logged(path.ignored));
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ClickerRowVideo, testing::EveryScriptedDelivery(),
                         testing::ScriptedDeliveryName);

// The blocker lifts in the very frame the reward is granted, not a frame later, so the player
// can use the new clicker amount at once.
TEST(ClickerRowVideoFlow, TheInputComesBackInTheFrameTheStepIsGranted) {
    ClickerRowGame game({{.show = Show::Hang}});
    AdsWorld& world = game.world;
    ASSERT_TRUE(world.automation.ClickButton(AD_BUTTON));
    world.Step(10);
    EXPECT_FALSE(world.ClickerIsReachable());
    EXPECT_FALSE(game.AdButtonIsReachable());

    world.videos->Post(0, {Kind::EarnedReward, ""});
    world.videos->Post(0, {Kind::Closed, ""});
    world.Step();
    EXPECT_EQ(game.ClickerProduction(), "2000");
    EXPECT_TRUE(world.ClickerIsReachable());
    EXPECT_TRUE(world.automation.ClickButton(HubPaths::CLICKER_BUTTON));
    EXPECT_EQ(game.money->UserMoney().ToString(), "10000") << "8000 and one tap of 2000";
}

}  // namespace
}  // namespace tankyard
