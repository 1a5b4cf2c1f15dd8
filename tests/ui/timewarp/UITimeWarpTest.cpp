/*
 * Plays the time warp window through its widgets and checks what each warp shows, pays and saves.
 * A test fills a save, opens the window so that the offers compute their amounts, takes one, and
 * compares the cash before and after the receive window is closed. Expected amounts follow from 10
 * cash per second times the length of the warp, so 3600 seconds give 36000. Tests that compare
 * cash exactly stop production first, since each tap also plays a frame. The clock is a fake one
 * that the tests set or move to reach the end of the two-day wait.
 */
#include "ui/timewarp/UITimeWarp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/HeadlessWorld.h"
#include "support/LoadStartupScene.h"
#include "ui/ads/AdsPaths.h"
#include "ui/timewarp/TimeWarpGame.h"
#include "ui/timewarp/TimeWarpPaths.h"
#include "ui/timewarp/UIBuyTimeWarpButton.h"

namespace tankyard {
namespace {

using std::chrono::hours;
using testing::BuyOfferPath;
using testing::TimeWarpGame;

// Counted in the clock's own ticks, so it can be added to NowTicks() and compared with the saved
// time without conversion.
constexpr std::int64_t TWO_DAYS = Duration(hours(48)).count();
// A Tiger with nine transmission stages: with the 1 every game makes, 10 cash per second.
const TimeWarpGame::Save TEN_PER_SECOND = {{"BUILT_PARTS_TIGER", "9"}, {"UPGRADES_TIGER", "0"}};

// Takes the save by value, so the shared TEN_PER_SECOND stays as it is while a case adds or
// replaces one key in its own copy.
TimeWarpGame::Save With(TimeWarpGame::Save save, const std::string& key, const std::string& value) {
    save[key] = value;
    return save;
}

// An empty save holds no next free time, which makes the free warp due at once. The free and the
// video offer take turns in the window, and the sign outside it follows the free one.
TEST(UITimeWarp, TheFreeWarpIsOfferedAtFirstPlayAndThenTwoDaysAfterItWasTaken) {
    TimeWarpGame game;
    EXPECT_TRUE(game.IsShown(TimeWarpPaths::GIVEAWAY_SIGN));
    game.OpenWindow();
    EXPECT_TRUE(game.IsShown(TimeWarpPaths::FREE_OFFER));
    EXPECT_FALSE(game.IsShown(TimeWarpPaths::VIDEO_OFFER));

    game.Tap(TimeWarpPaths::FREE_ACTIVATE_BUTTON);
    // Read before the closing tap, which plays another frame: the saved time is compared to the
    // tick, so it needs the clock as it stood when the warp was taken.
    const std::int64_t taken = game.NowTicks();
    EXPECT_TRUE(game.IsShown(TimeWarpPaths::RECEIVE_WINDOW));
    game.Tap(TimeWarpPaths::RECEIVE_CLOSE_BUTTON);
    EXPECT_FALSE(game.IsShown(TimeWarpPaths::FREE_OFFER));
    EXPECT_TRUE(game.IsShown(TimeWarpPaths::VIDEO_OFFER));
    EXPECT_FALSE(game.IsShown(TimeWarpPaths::GIVEAWAY_SIGN));
    EXPECT_EQ(game.store.Get("NEXT_FREE_WARP_TIME"), std::to_string(taken + TWO_DAYS));

    // The wait ends on the exact tick: one tick before taken + TWO_DAYS the warp is still refused,
    // on that tick it is available. The query follows the clock at once, while the widgets need
    // the frame stepped below before they show it.
    game.scene.headless.GetClock().SetUtcNowTicks(taken + TWO_DAYS - 1);
    EXPECT_FALSE(game.TimeWarp().IsFreeWarpAvailable());
    game.scene.headless.GetClock().SetUtcNowTicks(taken + TWO_DAYS);
    EXPECT_TRUE(game.TimeWarp().IsFreeWarpAvailable());
    game.Step();
    EXPECT_TRUE(game.IsShown(TimeWarpPaths::FREE_OFFER));
    EXPECT_TRUE(game.IsShown(TimeWarpPaths::GIVEAWAY_SIGN));
}

// A warp pays the base production at the prestige multiplier; the timed boosts do not count.
TEST(UITimeWarp, TheFreeWarpPaysAnHourOfBaseProductionAtThePrestigeMultiplier) {
    // At 10 per second an hour is 10 * 3600 = 36000, shown as 36K. The running x4 boost leaves
    // that unchanged, while a prestige multiplier of 2 doubles it to 72000.
    const struct {
        const char* name;
        TimeWarpGame::Save save;
        bool boostRuns;
        const char* shown;
        int credited;
    } cases[] = {
            {"10 per second", TEN_PER_SECOND, false, "36K", 36000},
            {"a x4 boost running", TEN_PER_SECOND, true, "36K", 36000},
            {"prestige x2", With(TEN_PER_SECOND, "ACTIVE_BOOSTS", "0,2,0,0"), false, "72K", 72000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimeWarpGame game(c.save);
        // Without this the ticks during the taps would add to the balance, and the exact
        // difference checked below would include them.
        game.StopProduction();
        // Started before the window opens, because the offers compute their amounts when they are
        // shown; a boost started later could not reveal whether it is counted.
        if (c.boostRuns) {
            game.scene.boosts->StartOrExtendBoost(game.scene.boosts->InventoryBoosts()[1]);
        }
        game.OpenWindow();
        EXPECT_EQ(game.Read(TimeWarpPaths::FREE_EARNINGS_TEXT), c.shown);
        game.Tap(TimeWarpPaths::FREE_ACTIVATE_BUTTON);
        EXPECT_EQ(game.Read(TimeWarpPaths::RECEIVE_TIME_WARP_TEXT),
                  "You used 3600 second timewarp and got");
        EXPECT_EQ(game.Read(TimeWarpPaths::RECEIVE_EARNINGS_TEXT), c.shown);
        // Taken while the receive window is open: activating the warp has fixed the amount but not
        // yet paid it, so the whole credit falls between this reading and the next one.
        const BigNumber before = game.Money();
        game.Tap(TimeWarpPaths::RECEIVE_CLOSE_BUTTON);
        EXPECT_EQ(game.Money() - before, BigNumber(c.credited));
        EXPECT_EQ(game.scene.headless.GetAudio().PlayCount("BuyUpgradeCompleteSound"), 1);
    }
}

// The fault: the offers wrote their amounts into the one receive window when they were shown, and
// a warp taken later paid whatever was written last, another offer's amount among them.
TEST(UITimeWarp, AWarpPaysTheAmountItsOwnOfferComputed) {
    // 100 crystals cover the middle offer, which costs 60 and runs 14400 seconds: 14400 * 10 =
    // 144000 cash. The free offer stays open behind it with its own 36000, so a mix-up between the
    // two would show in either payment.
    TimeWarpGame game(With(TEN_PER_SECOND, "CRYSTALS", "100"));
    game.StopProduction();
    game.OpenWindow();
    game.Tap(BuyOfferPath(1, BuyTimeWarpPaths::BUY_BUTTON));
    EXPECT_EQ(game.Read(TimeWarpPaths::RECEIVE_EARNINGS_TEXT), "144K");
    BigNumber before = game.Money();
    game.Tap(TimeWarpPaths::RECEIVE_CLOSE_BUTTON);
    EXPECT_EQ(game.Money() - before, BigNumber(144000));

    // The amount is fixed when the offer is shown: production grown since does not change it.
    game.scene.vehicles->VehicleModels().At(VehicleType::TIGER).parts()[0].SetStage(19);
    // The free offer was computed before the stage was raised and has not been shown anew, so it
    // still pays 3600 * 10 = 36000. An amount worked out at the tap would be higher.
    game.Tap(TimeWarpPaths::FREE_ACTIVATE_BUTTON);
    EXPECT_EQ(game.Read(TimeWarpPaths::RECEIVE_TIME_WARP_TEXT),
              "You used 3600 second timewarp and got");
    EXPECT_EQ(game.Read(TimeWarpPaths::RECEIVE_EARNINGS_TEXT), "36K");
    before = game.Money();
    game.Tap(TimeWarpPaths::RECEIVE_CLOSE_BUTTON);
    EXPECT_EQ(game.Money() - before, BigNumber(36000));
}

// The fault: the window credited whenever it was hidden, by its close button or anything else,
// and kept its amount, so every later show paid it again.
TEST(UITimeWarp, TheReceiveWindowCreditsOnceFromItsCloseControl) {
    TimeWarpGame game(TEN_PER_SECOND);
    game.StopProduction();
    game.OpenWindow();
    game.Tap(TimeWarpPaths::FREE_ACTIVATE_BUTTON);
    const BigNumber before = game.Money();
    // The object is held by reference so that it can be switched off and on directly, going round
    // the close button and its handler.
    engine::GameObject& window = game.automation.Find(TimeWarpPaths::RECEIVE_WINDOW);
    window.SetActive(false);
    window.SetActive(true);
    EXPECT_EQ(game.Money(), before) << "hiding the window is not collecting";

    game.Tap(TimeWarpPaths::RECEIVE_CLOSE_BUTTON);
    EXPECT_EQ(game.Money() - before, BigNumber(36000));
    // Collecting sets the amount back to zero, and that is what makes further closes harmless. The
    // handler is then called twice more, first on the hidden window and then on one shown again,
    // and the total stays at a single payment.
    EXPECT_EQ(game.Receive().Earnings(), BigNumber(0));
    game.Receive().OnCloseClick();
    window.SetActive(true);
    game.Receive().OnCloseClick();
    EXPECT_EQ(game.Money() - before, BigNumber(36000));
}

// The fault: a second warp, a daily reward's say, replaced the amount of one still shown, which
// was never paid.
TEST(UITimeWarp, ASecondWarpWhileTheWindowIsOpenCreditsTheFirstBeforeReplacingIt) {
    TimeWarpGame game(TEN_PER_SECOND);
    game.StopProduction();
    game.OpenWindow();
    game.Tap(TimeWarpPaths::FREE_ACTIVATE_BUTTON);
    const BigNumber before = game.Money();
    // Called directly, as another giver of warps would do, with the free warp's 36000 still
    // uncollected. The first amount is credited inside this call, before any tap; closing then
    // adds the new 5000, which makes 41000 in all.
    game.Receive().Show(1800, BigNumber(5000));
    EXPECT_EQ(game.Money() - before, BigNumber(36000));
    EXPECT_EQ(game.Read(TimeWarpPaths::RECEIVE_TIME_WARP_TEXT),
              "You used 1800 second timewarp and got");
    EXPECT_EQ(game.Read(TimeWarpPaths::RECEIVE_EARNINGS_TEXT), "5K");
    game.Tap(TimeWarpPaths::RECEIVE_CLOSE_BUTTON);
    EXPECT_EQ(game.Money() - before, BigNumber(41000));
}

// A negative amount is treated as zero both in the text and in the credit, so closing the window
// leaves the balance as it was.
TEST(UITimeWarp, AnAmountBelowZeroTakesNoCash) {
    TimeWarpGame game;
    game.StopProduction();
    const BigNumber before = game.Money();
    game.Receive().Show(60, BigNumber(-5000));
    EXPECT_EQ(game.Read(TimeWarpPaths::RECEIVE_EARNINGS_TEXT), "0");
    game.Tap(TimeWarpPaths::RECEIVE_CLOSE_BUTTON);
    EXPECT_EQ(game.Money(), before);
}

// The fault: a next free time saved before the clock was set back kept the free warp away for
// as long as the clock went back, beyond the two days any warp waits.
TEST(UITimeWarp, TheNextFreeWarpIsNeverMoreThanTwoDaysAhead) {
    // Each case starts its game at this default time, so the saved times can be given relative to
    // it.
    const std::int64_t start = engine::FakeClock::DEFAULT_START_TICKS;
    const struct {
        const char* name;
        std::int64_t saved;
        // Zero marks a case without an exact value: the saved time is replaced during loading, at
        // a moment the test can only bracket.
        std::int64_t expected;
    } cases[] = {
            {"a day ahead", start + TWO_DAYS / 2, start + TWO_DAYS / 2},
            {"two days ahead", start + TWO_DAYS, start + TWO_DAYS},
            {"a week ahead", start + 7 * TWO_DAYS / 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimeWarpGame game({{"NEXT_FREE_WARP_TIME", std::to_string(c.saved)}});
        const std::int64_t next = game.TimeWarp().NextFreeWarpGiveawayTime().Ticks();
        if (c.expected != 0) {
            EXPECT_EQ(next, c.expected);
        } else {
            // A replaced time is two days from the clock at the moment of the check. That moment
            // lies after the start but not after the present, which gives these two bounds. A week
            // ahead therefore comes back to about two days.
            EXPECT_GT(next, start + TWO_DAYS);
            EXPECT_LE(next, game.NowTicks() + TWO_DAYS);
        }
        // The time in use and the stored one must agree, also after a correction; otherwise the
        // next start would load the distant time again.
        EXPECT_EQ(game.store.Get("NEXT_FREE_WARP_TIME"), std::to_string(next));
    }
    {
        SCOPED_TRACE("the clock set back in play");
        TimeWarpGame game;
        game.OpenWindow();
        game.Tap(TimeWarpPaths::FREE_ACTIVATE_BUTTON);
        // The free warp just taken is due in two days, so setting the clock back five days puts it
        // seven days ahead. The next frame shortens that to two days from the new present.
        game.scene.headless.AdvanceClock(-5 * 24 * 3600.0);
        game.Step();
        EXPECT_EQ(game.TimeWarp().NextFreeWarpGiveawayTime().Ticks(), game.NowTicks() + TWO_DAYS);
    }
}

// The cases sit on both sides of the price: 19 crystals miss the price of 20 and 20 meet it
// exactly, leaving 0; 149 miss 150, and 200 leave 50. A refused purchase takes no crystals and
// records no event.
TEST(UITimeWarp, ACrystalWarpIsBoughtWithEnoughCrystalsOnly) {
    const struct {
        int crystals;
        std::size_t offer;
        bool bought;
        int crystalsAfter;
        const char* event;
        const char* sentence;
        const char* amount;
    } cases[] = {
            {19, 0, false, 19, nullptr, nullptr, nullptr},
            {20, 0, true, 0, "buy_timewarp_3600s", "You used 3600 second timewarp and got", "36K"},
            {149, 2, false, 149, nullptr, nullptr, nullptr},
            {200, 2, true, 50, "buy_timewarp_43200s", "You used 43200 second timewarp and got",
             "432K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.crystals) + " crystals, offer " + std::to_string(c.offer));
        TimeWarpGame game(With(TEN_PER_SECOND, "CRYSTALS", std::to_string(c.crystals)));
        game.OpenWindow();
        game.Tap(BuyOfferPath(c.offer, BuyTimeWarpPaths::BUY_BUTTON));
        EXPECT_EQ(game.Crystals().Crystals(), c.crystalsAfter);
        // Exactly one of the two windows answers the tap: the notice about missing crystals or the
        // receive window.
        EXPECT_EQ(game.IsShown(TimeWarpPaths::CRYSTALS_SHORT), !c.bought);
        EXPECT_EQ(game.IsShown(TimeWarpPaths::RECEIVE_WINDOW), c.bought);
        EXPECT_EQ(game.Events(), c.event != nullptr ? std::vector<std::string>{c.event}
                                                    : std::vector<std::string>{});
        if (c.bought) {
            EXPECT_EQ(game.Read(TimeWarpPaths::RECEIVE_TIME_WARP_TEXT), c.sentence);
            EXPECT_EQ(game.Read(TimeWarpPaths::RECEIVE_EARNINGS_TEXT), c.amount);
        } else {
            game.Tap(TimeWarpPaths::CRYSTALS_SHORT_OK_BUTTON);
            EXPECT_FALSE(game.IsShown(TimeWarpPaths::CRYSTALS_SHORT));
        }
    }
}

// The amounts are the lengths times 10 cash per second, so 43200 seconds give 432000. They are
// read before anything is bought, which shows that opening the window is enough to fill them in.
TEST(UITimeWarp, TheCrystalOffersShowTheirLengthPriceAndAmount) {
    const struct {
        const char* seconds;
        const char* price;
        const char* amount;
    } offers[] = {{"3600", "20", "36K"}, {"14400", "60", "144K"}, {"43200", "150", "432K"}};
    TimeWarpGame game(TEN_PER_SECOND);
    game.OpenWindow();
    for (std::size_t offer = 0; offer < std::size(offers); ++offer) {
        SCOPED_TRACE(offer);
        EXPECT_EQ(game.Read(BuyOfferPath(offer, BuyTimeWarpPaths::DURATION_TEXT)),
                  offers[offer].seconds);
        EXPECT_EQ(game.Read(BuyOfferPath(offer, BuyTimeWarpPaths::BUY_BUTTON)),
                  offers[offer].price);
        EXPECT_EQ(game.Read(BuyOfferPath(offer, BuyTimeWarpPaths::RECEIVE_TEXT)),
                  offers[offer].amount);
    }
}

// Between free warps a video gives half an hour; the click is counted before the video, whether
// it is watched to the end or not.
TEST(UITimeWarp, AVideoWatchedToTheEndGivesTheVideoWarp) {
    // With the next free warp a day away the window offers the video instead, worth 1800 * 10 =
    // 18000.
    TimeWarpGame game(With(TEN_PER_SECOND, "NEXT_FREE_WARP_TIME",
                           std::to_string(engine::FakeClock::DEFAULT_START_TICKS + TWO_DAYS / 2)));
    game.StopProduction();
    game.OpenWindow();
    EXPECT_EQ(game.Read(TimeWarpPaths::VIDEO_EARNINGS_TEXT), "18K");
    game.Tap(TimeWarpPaths::VIDEO_WATCH_BUTTON);
    game.Tap(AdsPaths::VIDEO_CLOSE_BUTTON);
    // Leaves time for a late reward to arrive, so that the check does not pass merely because it
    // came too early.
    game.StepSeconds(1);
    EXPECT_FALSE(game.IsShown(TimeWarpPaths::RECEIVE_WINDOW)) << "closed early, no warp";

    game.Tap(TimeWarpPaths::VIDEO_WATCH_BUTTON);
    game.StepSeconds(6);
    ASSERT_TRUE(game.IsShown(TimeWarpPaths::RECEIVE_WINDOW));
    EXPECT_EQ(game.Read(TimeWarpPaths::RECEIVE_TIME_WARP_TEXT),
              "You used 1800 second timewarp and got");
    EXPECT_EQ(game.Read(TimeWarpPaths::RECEIVE_EARNINGS_TEXT), "18K");
    const BigNumber before = game.Money();
    game.Tap(TimeWarpPaths::RECEIVE_CLOSE_BUTTON);
    EXPECT_EQ(game.Money() - before, BigNumber(18000));
    EXPECT_TRUE(game.IsShown(TimeWarpPaths::VIDEO_OFFER)) << "a video warp leaves the free time";

    std::vector<std::string> events = game.Events();
    // The notices of closed ads are left out, as the order of clicks and rewards is what counts
    // here. Two clicks and one finished video give two use events and one watched event.
    std::erase_if(events, [](const std::string& name) { return name == "ad_closed"; });
    EXPECT_EQ(events,
              (std::vector<std::string>{"use_timeWarp", "use_timeWarp", "ad_watched_timeWarp"}));
}

// A length of zero or less yields zero instead of a negative amount, and one second yields the
// plain rate of 10.
TEST(UITimeWarp, CalculatingAWarpNeedsAMoneyControllerAndAPositiveLength) {
    TimeWarpGame game(TEN_PER_SECOND);
    const engine::World& world = game.scene.headless.GetWorld();
    for (const int seconds : {0, -60}) {
        EXPECT_EQ(UITimeWarp::CalculateTimeWarp(world, seconds), BigNumber(0)) << seconds;
    }
    EXPECT_EQ(UITimeWarp::CalculateTimeWarp(world, 1), BigNumber(10));

    // This world has the startup services but no game scene, hence no money controller. The
    // calculation must throw here, since a returned zero would look like a valid warp that pays
    // nothing.
    engine::HeadlessWorld bare;
    testing::LoadStartupServices(bare);
    bare.Step();
    EXPECT_THROW((void)UITimeWarp::CalculateTimeWarp(bare.GetWorld(), 60), std::logic_error);
}

}  // namespace
}  // namespace tankyard
