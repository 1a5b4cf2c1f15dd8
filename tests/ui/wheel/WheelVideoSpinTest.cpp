#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "economy/CrystalsController.h"
#include "support/ErrorLog.h"
#include "ui/ads/AdsWorld.h"
#include "ui/ads/RewardedVideoScriptPaths.h"
#include "ui/wheel/UIRoulette.h"
#include "ui/wheel/WheelPaths.h"

namespace tankyard {
namespace {

using testing::AdsWorld;
using testing::ScriptPath;
using testing::ScriptPaths;
using Delivery = ScriptedRewardedVideoService::Delivery;

// A spin of the shipped wheel takes 3.7 seconds from the press to the stop.
constexpr double SPIN_SECONDS = 3.8;

// The game scene with its videos from the scripted double and the wheel open with no free spin
// left, so that it offers the video spin; every spin wins 5 crystals.
class VideoSpinGame {
public:
    VideoSpinGame(std::vector<AdsWorld::Script> scripts, Delivery delivery)
        : world(std::move(scripts), delivery),
          wheel(world.automation.FindWidget<UIRoulette>(WheelPaths::WHEEL)),
          crystals(*world.headless.FindObjectOfType<CrystalsController>()) {
        Prize prize = wheel.Prizes().front();
        prize.prizeType = PrizeType::CRYSTALS;
        prize.prizeAmount = 5;
        prize.weight = 1;
        wheel.SetPrizes({prize});
        wheel.SetSeed(1);
        wheel.SetFreeSpins(0);
        EXPECT_TRUE(world.automation.ClickButton(WheelPaths::OPEN_BUTTON));
    }

    [[nodiscard]] long Reported(const std::string& name) const {
        const auto& events = world.attribution.Events();
        return std::count_if(events.begin(), events.end(),
                             [&name](const auto& event) { return event.name == name; });
    }

    AdsWorld world;
    UIRoulette& wheel;
    CrystalsController& crystals;
};

class WheelVideoSpin : public ::testing::TestWithParam<testing::ScriptedDelivery> {};

// Every way a video can go, from the tap on the wheel's video control to the end of the flow,
// with the player dismissing the popup where one comes: the wheel spins exactly when the reward
// is earned, once, and the video control is there again for the next video.
TEST_P(WheelVideoSpin, SpinsOnceExactlyWhenTheRewardIsEarned) {
    const auto& [path, delivery] = GetParam();
    for (const std::string& error : path.errors) {
        ExpectErrorLog(error);
    }
    VideoSpinGame game(path.scripts, delivery);
    AdsWorld& world = game.world;

    const double clickedAt = world.Seconds();
    ASSERT_TRUE(world.automation.ClickButton(WheelPaths::WATCH_AD_BUTTON));
    while (world.BlockerIsUp() && !world.PopupIsUp() && world.Seconds() - clickedAt < 31) {
        ASSERT_EQ(game.wheel.SpinsInFlight(), 0u) << "no spin before the reward";
        world.Step();
    }
    if (world.PopupIsUp()) {
        world.automation.ClickButton(LoadingBuilder::POPUP_OK_BUTTON);
        world.Step();
    }
    ASSERT_FALSE(world.BlockerIsUp());

    const bool rewarded = path.rewards == 1;
    EXPECT_EQ(game.wheel.SpinsInFlight(), rewarded ? 1u : 0u);
    EXPECT_EQ(game.crystals.Crystals(), rewarded ? 15 : 10) << "paid at the press, for nothing";
    EXPECT_EQ(game.Reported("ad_watched_spin"), rewarded ? 1 : 0);
    world.StepSeconds(SPIN_SECONDS);
    EXPECT_EQ(game.Reported("spin_win_crystals_5"), rewarded ? 1 : 0);
    EXPECT_EQ(game.Reported("buy_spin_diamond"), 0);
    EXPECT_EQ(game.wheel.FreeSpins(), 0);
    EXPECT_TRUE(world.IsUp(WheelPaths::WATCH_AD_BUTTON));
    EXPECT_TRUE(world.IsUp(WheelPaths::WINDOW));
}

INSTANTIATE_TEST_SUITE_P(Scripts, WheelVideoSpin, testing::EveryScriptedDelivery(),
                         testing::ScriptedDeliveryName);

}  // namespace
}  // namespace tankyard
