/*
 * Checks the offline window from opening to payout: when it opens, what it shows, and how the
 * balance changes through the opening itself, the video and the crystals. Each test starts an
 * OfflineGame from a save that fixes the time away, then taps buttons by path or calls the window
 * directly. A new game holds 8000 cash and earns 1 per second, a tenth of it offline for at most
 * an hour, so five hours away pay 360 and leave 8360, the figure many tests start from. The
 * production tick is stopped, which leaves payouts as the source of changes in cash.
 */
#include "ui/offline/UIOfflineEarnings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "economy/EconomySaveKeys.h"
#include "economy/ProductionBoostController.h"
#include "ui/ads/AdsPaths.h"
#include "ui/offline/OfflineGame.h"
#include "ui/offline/OfflineLedgerText.h"
#include "ui/offline/OfflinePaths.h"

namespace tankyard {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using testing::LeftAgo;
using testing::OfflineGame;
using testing::SavedValues;

// Two hours in the save's 100-ns ticks.
const std::string TWO_HOURS = std::to_string(Duration(hours(2)).count());

TEST(UIOfflineEarningsTest, OpensAtStartWithThePayoutPaidAtOnce) {
    struct Case {
        const char* name;
        SavedValues saved;
        const char* earnings;
        const char* away;
        const char* timeLimit;
        const char* cashLimit;
        const char* cash;
    };
    // Half an hour pays 1800 x 0.1 = 180. In the last row 7200 s x 0.3452 gives 2485.44: the cash
    // keeps the exact amount, while the window cuts it to $2.48K and the share of 34.52% to 34%.
    const std::vector<Case> cases = {
            {"half an hour", LeftAgo(minutes(30)), "$180", "Away for 30m", "1h", "10%", "8180"},
            {"five hours with a one-hour limit pay the limit and show the whole time away",
             LeftAgo(hours(5)), "$360", "Away for 5h", "1h", "10%", "8360"},
            {"a longer limit and a share rounded down to whole percent",
             LeftAgo(hours(5),
                     {{"OFFLINE_MAX_TIME", TWO_HOURS}, {"OFFLINE_CASH_MULTIPLIER", "0.3452"}}),
             "$2.48K", "Away for 5h", "2h", "34%", "10485.44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfflineGame game(c.saved);
        EXPECT_TRUE(game.IsShown(OfflinePaths::WINDOW));
        EXPECT_EQ(game.Read(OfflinePaths::EARNINGS_TEXT), c.earnings);
        EXPECT_EQ(game.Read(OfflinePaths::AWAY_TIME_TEXT), c.away);
        EXPECT_EQ(game.Read(OfflinePaths::TIME_LIMIT_TEXT), c.timeLimit);
        EXPECT_EQ(game.Read(OfflinePaths::CASH_LIMIT_TEXT), c.cashLimit);
        EXPECT_EQ(game.Read(OfflinePaths::BUY_TEXT), "20");
        EXPECT_EQ(game.Cash(), c.cash) << "paid as the window opens";
        // The payout was added on opening, so closing must not add it a second time.
        ASSERT_TRUE(game.automation.ClickButton(OfflinePaths::CLOSE_BUTTON));
        EXPECT_FALSE(game.IsShown(OfflinePaths::WINDOW));
        EXPECT_EQ(game.Cash(), c.cash) << "closing keeps what was paid and adds nothing";
    }
}

TEST(UIOfflineEarningsTest, StaysClosedAndPaysNothingWithoutAPayout) {
    struct Case {
        const char* name;
        SavedValues saved;
    };
    // The saved values are written after the fixture's own tutorial step, so step 2 replaces it. A
    // negative time away puts the saved time an hour ahead of the clock, as when the clock has
    // been set back.
    const std::vector<Case> cases = {
            {"a new game was never left", {}},
            {"the tutorial is not over", LeftAgo(hours(5), {{"TUTORIAL_STEP", "2"}})},
            {"the clock stands before the saved time", LeftAgo(-hours(1))},
            {"no share of production is paid",
             LeftAgo(hours(5),
                     {{"OFFLINE_MAX_TIME", TWO_HOURS}, {"OFFLINE_CASH_MULTIPLIER", "0"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfflineGame game(c.saved);
        EXPECT_FALSE(game.IsShown(OfflinePaths::WINDOW));
        EXPECT_EQ(game.Cash(), "8000");
        EXPECT_EQ(game.Logged("UIOfflineEarnings :: Paid"), 0);
    }
}

// Nothing in a good save makes the payout negative, but the window must never be the one to
// take cash away: it shows nothing and takes nothing.
TEST(UIOfflineEarningsTest, APayoutBelowZeroShowsNothingAndTakesNothing) {
    OfflineGame game(LeftAgo(hours(5)));
    // The opening at start has already paid 360. Closing the window first makes its state after
    // the second opening meaningful.
    game.earnings.CloseOfflineEarningsWindow();
    game.offline.SetOfflineProductionModifier(Decimal::Parse("-0.1"));
    // One hour at a share of -0.1 comes to -360; if that were applied, the cash would fall from
    // 8360 to 8000.
    game.offline.SetLastTimeInGame(
            Timestamp::FromTicks(game.scene.headless.GetClock().UtcNowTicks()) - hours(1));
    game.earnings.OpenOfflineEarningsWindow();
    EXPECT_FALSE(game.IsShown(OfflinePaths::WINDOW));
    EXPECT_EQ(game.Cash(), "8360");
}

TEST(UIOfflineEarningsTest, TheVideoPaysThePayoutOnceMore) {
    OfflineGame game(LeftAgo(hours(5)));
    ASSERT_TRUE(game.automation.ClickButton(OfflinePaths::WATCH_AD_BUTTON));
    EXPECT_TRUE(game.IsShown(AdsPaths::VIDEO));
    // Six seconds are enough for the video to end and its reward to arrive: another 360 on top of
    // 8360.
    game.StepSeconds(6);
    EXPECT_FALSE(game.IsShown(AdsPaths::VIDEO));
    EXPECT_FALSE(game.IsShown(OfflinePaths::WINDOW));
    EXPECT_EQ(game.Cash(), "8720");
    EXPECT_EQ(game.Recorded("ad_watched_offline_x2"), 1);
    EXPECT_EQ(game.scene.headless.GetAudio().PlayCount("MoneyEarnSound"), 1);

    // Calls the reward handler directly, as a repeated notice would, after the window has closed.
    game.earnings.OnAdWatched();
    EXPECT_EQ(game.Cash(), "8720") << "a second reward notice pays nothing more";
}

TEST(UIOfflineEarningsTest, CrystalsPayThreeTimesMoreOnceHoweverManyTaps) {
    // Fifty crystals would cover two purchases at 20 each, so a second one could not fail for lack
    // of crystals.
    OfflineGame game(LeftAgo(hours(5), {{"CRYSTALS", "50"}}));
    game.automation.ClickButtonImmediately(OfflinePaths::BUY_BUTTON);
    // The second tap comes before any frame has passed. If it counted, 10 crystals and 10520 cash
    // would be left; one purchase leaves 30 crystals and 8360 + 3 x 360 = 9440.
    game.earnings.OnBuyClick();
    game.Step();
    EXPECT_FALSE(game.IsShown(OfflinePaths::WINDOW));
    EXPECT_EQ(game.Cash(), "9440");
    EXPECT_EQ(game.Crystals(), 30);
    EXPECT_EQ(game.Recorded("buy_offline_x4"), 1);
    EXPECT_EQ(game.Logged("UIOfflineEarnings :: Paid 1080 more for 20 crystals."), 1);
}

TEST(UIOfflineEarningsTest, TooFewCrystalsOpenTheShopOverTheWindowAndPayNothing) {
    // A new game has 10 crystals, fewer than the price of 20.
    OfflineGame game(LeftAgo(hours(5)));
    ASSERT_TRUE(game.automation.ClickButton(OfflinePaths::BUY_BUTTON));
    EXPECT_TRUE(game.IsShown(OfflinePaths::CRYSTALS_SHORT));
    EXPECT_TRUE(game.IsShown(OfflinePaths::WINDOW));
    EXPECT_EQ(game.Crystals(), 10);
    // Still the payout of the opening, with nothing added by the refused purchase.
    EXPECT_EQ(game.Cash(), "8360");
    EXPECT_EQ(game.Recorded("buy_offline_x4"), 0);

    ASSERT_TRUE(game.automation.ClickButton(OfflinePaths::CRYSTALS_SHORT_OK_BUTTON));
    EXPECT_FALSE(game.IsShown(OfflinePaths::CRYSTALS_SHORT));
    EXPECT_TRUE(game.IsShown(OfflinePaths::WINDOW)) << "back at the offer";
}

TEST(UIOfflineEarningsTest, TheLedgerUnfoldsTheNumbersOfThePayoutAndFoldsAgain) {
    OfflineGame game(LeftAgo(hours(5)));
    EXPECT_FALSE(game.IsShown(OfflinePaths::LEDGER));
    ASSERT_TRUE(game.automation.ClickButton(OfflinePaths::DETAILS_BUTTON));
    EXPECT_TRUE(game.IsShown(OfflinePaths::LEDGER));
    EXPECT_FALSE(game.IsShown(OfflinePaths::SUMMARY));
    // The button names the view that a tap would lead to, not the one on screen.
    EXPECT_EQ(game.Read(OfflinePaths::DETAILS_BUTTON), "Summary");

    // Without prestige both production rows are the same. The limit is reached an hour after the
    // current time; the few frames played since the start do not show, as the text stops at
    // minutes.
    const std::vector<std::pair<std::string_view, const char*>> rows = {
            {OfflineLedgerText::TIME_AWAY, "5h"},
            {OfflineLedgerText::TIME_LIMIT, "1h"},
            {OfflineLedgerText::CUT_OFF, "4h"},
            {OfflineLedgerText::BASE_PRODUCTION, "$1 / sec"},
            {OfflineLedgerText::PRODUCTION, "$1 / sec"},
            {OfflineLedgerText::OFFLINE_MULTIPLIER, "x0.1"},
            {OfflineLedgerText::EARNINGS, "$360"},
            {OfflineLedgerText::CAP_FILLS, "2025-01-01 01:00 UTC"},
    };
    for (const auto& [row, value] : rows) {
        EXPECT_EQ(game.Read(OfflinePaths::LedgerValue(row)), value) << row;
    }
    // The boost rows exist in the window but stay hidden, since no boost ran during this absence.
    for (const std::string& boost : OfflineLedgerText::BOOST_ROW_NAMES()) {
        EXPECT_FALSE(game.IsShown(std::string(OfflinePaths::LEDGER_ROWS) + "/" + boost)) << boost;
    }

    ASSERT_TRUE(game.automation.ClickButton(OfflinePaths::DETAILS_BUTTON));
    EXPECT_TRUE(game.IsShown(OfflinePaths::SUMMARY));
    EXPECT_FALSE(game.IsShown(OfflinePaths::LEDGER));
    EXPECT_EQ(game.Read(OfflinePaths::DETAILS_BUTTON), "Details");
}

// A boost that covered part of the time away gets a row of its own; a new opening starts folded.
TEST(UIOfflineEarningsTest, ABoostOfTheTimeAwayHasALedgerRowOfItsOwn) {
    OfflineGame game;
    const Timestamp now = Timestamp::FromTicks(game.scene.headless.GetClock().UtcNowTicks());
    // The absence is set by hand on a game that opened nothing at start. The boost ends 20 minutes
    // ago, so it covers the first 10 of the 30 minutes away.
    game.offline.SetLastTimeInGame(now - minutes(30));
    game.scene.boosts->SetBoost(ProductionBoostController::BOOST_ID_X4_S300, 4, std::nullopt,
                                now - minutes(20));
    game.earnings.OpenOfflineEarningsWindow();
    ASSERT_TRUE(game.automation.ClickButton(OfflinePaths::DETAILS_BUTTON));

    const std::string boostRow =
            std::string(OfflinePaths::LEDGER_ROWS) + "/" + OfflineLedgerText::BOOST_ROW_NAMES()[0];
    EXPECT_EQ(game.Read(boostRow + "/Caption"), "Boost x4");
    EXPECT_EQ(game.Read(boostRow + "/Value"), "10m");
    // With a single boost, the second boost row has nothing to show.
    EXPECT_FALSE(game.IsShown(std::string(OfflinePaths::LEDGER_ROWS) + "/" +
                              OfflineLedgerText::BOOST_ROW_NAMES()[1]));
    // 10 minutes at x4 and 20 more minutes plain: (2400 + 1200) x 0.1.
    EXPECT_EQ(game.Read(OfflinePaths::LedgerValue(OfflineLedgerText::EARNINGS)), "$360");

    // The ledger is still unfolded from the click above when the window is opened again.
    game.earnings.OpenOfflineEarningsWindow();
    EXPECT_TRUE(game.IsShown(OfflinePaths::SUMMARY)) << "every opening starts folded";
}

}  // namespace
}  // namespace tankyard
