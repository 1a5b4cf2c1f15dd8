/*
 * Checks the four boost buttons through a whole game: what each shows for its stock, price and
 * running boost, and what using or buying does to stock, crystals, expiration and events. A
 * typical test writes a save, opens the panel, acts by a tap and reads the widgets back by path.
 * Taps change the stock and the boosts at once, while some widgets follow in the next update, so a
 * Step often stands between an action and the check of its display. Where a button is hidden, its
 * click handler is called directly.
 */
#include "ui/boosts/UIBoostButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/Boost.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "support/ErrorLog.h"
#include "ui/boosts/BoostsGame.h"
#include "ui/boosts/BoostsPaths.h"

namespace tankyard {
namespace {

using std::chrono::minutes;
using testing::BoostButtonPath;
using testing::BoostsGame;

// Tints multiply the icon's own colour, so white leaves it as it is, and grey halves its red,
// green and blue but keeps its alpha.
constexpr engine::Color WHITE{1, 1, 1, 1};
constexpr engine::Color GREY{0.5f, 0.5f, 0.5f, 1};

// The x2 icon's own colour, as on a button whose icon it is not and which never tints it.
engine::Color OwnX2Color(BoostsGame& game) {
    return game.automation.FindWidget<engine::Image>(BoostButtonPath(1, "Icons/X2")).GetColor();
}

std::string Path(std::size_t button, std::string_view below) {
    return BoostButtonPath(button, below);
}

// Gives the component itself, so a test can call a click handler while its button is hidden and no
// tap could reach it.
UIBoostButton& Button(BoostsGame& game, std::size_t index) {
    return game.automation.FindWidget<UIBoostButton>(BoostButtonPath(index));
}

// Boost `id` in force: its expiration, or none when it does not run.
std::optional<Timestamp> Expiration(BoostsGame& game, unsigned id) {
    // Filled in only when the boost is running. An empty result equals no time, so comparing it
    // with an expected expiration fails too.
    Boost boost;
    if (!game.Boosts().TryGetBoost(id, boost)) {
        return std::nullopt;
    }
    return boost.expirationTime;
}

TEST(UIBoostButton, ShowsTheStockThePriceAndWhetherItCanBeUsed) {
    // The usable look needs one of three things: a boost in stock, one running, or a price to buy
    // it at. The x2 has no price, so with none in stock and none running it is the one case here
    // with the unusable look. A null multiplier marks the case whose boost is running.
    const struct {
        const char* name;
        const char* inventory;
        bool freeBoostRuns;
        std::size_t button;
        // The badge's count, or none when it is hidden.
        std::optional<std::string> badge;
        bool use;
        // The buy button's price, or none when it is hidden.
        std::optional<std::string> price;
        bool usableLook;
        // The tint on the x2 icon's own colour; the others are never tinted.
        std::optional<engine::Color> iconTint;
        const char* multiplier;
        const char* duration;
    } cases[] = {
            {"x2 out of stock", "1:0;2:0;3:0;4:0", false, 0, std::nullopt, false, std::nullopt,
             false, GREY, "x2", "5m"},
            {"x2, two in stock", "1:2;2:0;3:0;4:0", false, 0, "2", true, std::nullopt, true, WHITE,
             "x2", "5m"},
            {"x2 running, out of stock", "1:0;2:0;3:0;4:0", true, 0, std::nullopt, false,
             std::nullopt, true, WHITE, nullptr, nullptr},
            {"x4 out of stock", "1:0;2:0;3:0;4:0", false, 1, std::nullopt, false, "15", true,
             std::nullopt, "x4", "4m"},
            {"x6 out of stock", "1:0;2:0;3:0;4:0", false, 2, std::nullopt, false, "50", true,
             std::nullopt, "x6", "6m"},
            {"x8, one in stock", "1:0;2:0;3:0;4:1", false, 3, "1", true, std::nullopt, true,
             std::nullopt, "x8", "8m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The save lists id:count pairs, with ids 1 to 4 for the buttons at 0 to 3: "1:2" puts two
        // x2 boosts in stock.
        BoostsGame game(BoostsGame::Save{{"AVAILABLE_BOOSTS", c.inventory}});
        if (c.freeBoostRuns) {
            // Started through the controller and not by a tap, so the boost can run while the
            // stock is 0.
            game.Boosts().StartOrExtendBoost(game.Boosts().FREE_BOOST());
        }
        game.OpenPanel();
        EXPECT_EQ(game.IsShown(Path(c.button, BoostButtonPaths::COUNT)), c.badge.has_value());
        if (c.badge) {
            EXPECT_EQ(game.Read(Path(c.button, BoostButtonPaths::COUNT_TEXT)), *c.badge);
        }
        EXPECT_EQ(game.IsShown(Path(c.button, BoostButtonPaths::USE_BUTTON)), c.use);
        EXPECT_EQ(game.IsShown(Path(c.button, BoostButtonPaths::BUY_BUTTON)), c.price.has_value());
        if (c.price) {
            EXPECT_EQ(game.Read(Path(c.button, BoostButtonPaths::BUY_BUTTON)), *c.price);
        }
        EXPECT_EQ(game.IsShown(Path(c.button, BoostButtonPaths::USABLE_LOOK)), c.usableLook);
        // Unequal to the value that the usable look must equal: exactly one of the two looks is
        // shown.
        EXPECT_NE(game.IsShown(Path(c.button, BoostButtonPaths::UNUSABLE_LOOK)), c.usableLook);
        if (c.iconTint) {
            EXPECT_EQ(game.automation.FindWidget<engine::Image>(Path(c.button, "Icons/X2"))
                              .GetColor(),
                      OwnX2Color(game) * *c.iconTint);
        }
        // While a boost runs, the time left takes the place of the multiplier and the duration, so
        // the two groups must never show together.
        const bool runs = c.multiplier == nullptr;
        EXPECT_EQ(game.IsShown(Path(c.button, BoostButtonPaths::MULTIPLIER_TEXT)), !runs);
        EXPECT_EQ(game.IsShown(Path(c.button, BoostButtonPaths::DURATION_TEXT)), !runs);
        EXPECT_EQ(game.IsShown(Path(c.button, BoostButtonPaths::TIME_LEFT_TEXT)), runs);
        if (!runs) {
            EXPECT_EQ(game.Read(Path(c.button, BoostButtonPaths::MULTIPLIER_TEXT)), c.multiplier);
            EXPECT_EQ(game.Read(Path(c.button, BoostButtonPaths::DURATION_TEXT)), c.duration);
        }
    }
}

TEST(UIBoostButton, EachIconShowsOnlyOnItsOwnButton) {
    BoostsGame game;
    game.OpenPanel();
    const std::vector<std::string> icons = {"X2", "X4", "X6", "X8"};
    for (std::size_t button = 0; button < icons.size(); ++button) {
        for (std::size_t icon = 0; icon < icons.size(); ++icon) {
            // All 16 pairs are checked, so an icon on a wrong button fails as surely as one
            // missing from its own.
            EXPECT_EQ(game.IsShown(Path(button, "Icons/" + icons[icon])), icon == button)
                    << button << " " << icons[icon];
        }
    }
}

TEST(UIBoostButton, UsingOneStartsTheBoostAndTheNextExtendsIt) {
    BoostsGame game(BoostsGame::Save{{"AVAILABLE_BOOSTS", "1:2;2:0;3:0;4:0"}});
    game.OpenPanel();
    const std::string use = Path(0, BoostButtonPaths::USE_BUTTON);
    game.Tap(use);
    // The tap ran one frame and the clock has not moved since, so this is the very time at which
    // the boost started.
    const Timestamp first = Timestamp::FromTicks(game.NowTicks());
    EXPECT_EQ(game.Inventory(0).Count(), 1);
    EXPECT_EQ(Expiration(game, 1), first + minutes(5));
    game.Step();
    EXPECT_EQ(game.Read(Path(0, BoostButtonPaths::COUNT_TEXT)), "1");

    game.Tap(use);
    EXPECT_EQ(game.Inventory(0).Count(), 0);
    // The second use adds to the expiration, not to the present: it comes 0.2 s after the first,
    // and counting from then would not give exactly ten minutes.
    EXPECT_EQ(Expiration(game, 1), first + minutes(10)) << "uses stack in time";
    game.Step();
    EXPECT_FALSE(game.IsShown(use));
    EXPECT_TRUE(game.IsShown(Path(0, BoostButtonPaths::USABLE_LOOK))) << "it runs";
    // Three frames have passed since the first use, so 9 min 59.7 s are left, and the text drops
    // the fraction.
    EXPECT_EQ(game.Read(Path(0, BoostButtonPaths::TIME_LEFT_TEXT)), "9m 59s");
    EXPECT_EQ(game.Played(UIBoostButton::USE_SOUND), 2);
    EXPECT_EQ(game.Events(), (std::vector<std::string>{"use_boost_x2", "use_boost_x2"}));
    // An x2 taken from the stock also counts as an activation of the free boost.
    EXPECT_TRUE(game.Boosts().LastFreeBoostActivationTime().has_value());
}

// The fault: the use button hides in the next update, so a second tap in the same frame used a
// boost that was not in the stock and left it at -1.
TEST(UIBoostButton, TwoTapsInOneFrameWithOneInStockUseOne) {
    BoostsGame game(BoostsGame::Save{{"AVAILABLE_BOOSTS", "1:0;2:1;3:0;4:0"}});
    game.OpenPanel();
    // The taps are handled in the frame that DoubleTapInOneFrame steps, one tenth of a second from
    // now, so the start time is worked out in advance.
    const Timestamp tap =
            Timestamp::FromTicks(game.NowTicks()) + Duration(std::chrono::seconds(1)) / 10;
    game.DoubleTapInOneFrame(Path(1, BoostButtonPaths::USE_BUTTON));
    EXPECT_EQ(game.Inventory(1).Count(), 0);
    // A second use would have added its own four minutes and made this eight.
    EXPECT_EQ(Expiration(game, 2), tap + minutes(4));
    EXPECT_EQ(game.Events(), std::vector<std::string>{"use_boost_x4"});
}

// The fault: a stock that was not 0 showed the use button, so a negative stock gave free boosts
// for ever, one more below zero with each.
TEST(UIBoostButton, AStockBelowZeroGivesNoBoost) {
    {
        SCOPED_TRACE("saved");
        // Declared before the game is built, because the save is read while the scene comes up.
        ExpectErrorLog("Save file corrupted");
        BoostsGame game(BoostsGame::Save{{"AVAILABLE_BOOSTS", "1:-1;2:0;3:0;4:0"}});
        game.OpenPanel();
        EXPECT_EQ(game.Inventory(0).Count(), 0) << "a damaged save; the stock starts afresh";
        EXPECT_FALSE(game.IsShown(Path(0, BoostButtonPaths::USE_BUTTON)));
    }
    {
        SCOPED_TRACE("in play");
        BoostsGame game;
        game.OpenPanel();
        // Set past the loading check, so the button and its handler meet a negative stock
        // themselves.
        game.Inventory(0).SetCount(-1);
        game.Step();
        EXPECT_FALSE(game.IsShown(Path(0, BoostButtonPaths::USE_BUTTON)));
        EXPECT_FALSE(game.IsShown(Path(0, BoostButtonPaths::COUNT)));
        // The hidden button cannot be tapped, so this shows that the handler refuses by itself:
        // the stock stays at -1 and nothing starts.
        Button(game, 0).OnUseButtonClick();
        EXPECT_EQ(game.Inventory(0).Count(), -1);
        EXPECT_FALSE(Expiration(game, 1).has_value());
    }
}

TEST(UIBoostButton, BuyingTakesItsPriceInCrystalsOrOpensTheNoticeWhenTheyAreShort) {
    // The x4 costs 15, tried with one crystal too few and with the exact price, which leaves 0.
    // The x8 costs 80: 79 are too few, and 100 leave 20. A refused purchase takes no crystals and
    // records no event.
    const struct {
        int crystals;
        std::size_t button;
        bool bought;
        int crystalsAfter;
        const char* event;
    } cases[] = {
            {14, 1, false, 14, nullptr},
            {15, 1, true, 0, "buy_boost_x4"},
            {79, 3, false, 79, nullptr},
            {100, 3, true, 20, "buy_boost_x8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.crystals) + " crystals, button " + std::to_string(c.button));
        BoostsGame game(BoostsGame::Save{{"CRYSTALS", std::to_string(c.crystals)}});
        game.OpenPanel();
        game.Tap(Path(c.button, BoostButtonPaths::BUY_BUTTON));
        EXPECT_EQ(game.Crystals().Crystals(), c.crystalsAfter);
        EXPECT_EQ(game.Inventory(c.button).Count(), c.bought ? 1 : 0);
        EXPECT_EQ(game.IsShown(BoostsPaths::CRYSTALS_SHORT), !c.bought);
        EXPECT_EQ(game.Events(), c.event != nullptr ? std::vector<std::string>{c.event}
                                                    : std::vector<std::string>{});
        if (c.bought) {
            // The stock has already grown, but the buy button gives way to the use button only in
            // the next update.
            game.Step();
            EXPECT_TRUE(game.IsShown(Path(c.button, BoostButtonPaths::USE_BUTTON)));
            EXPECT_FALSE(game.IsShown(Path(c.button, BoostButtonPaths::BUY_BUTTON)));
        } else {
            game.Tap(BoostsPaths::CRYSTALS_SHORT_OK_BUTTON);
            EXPECT_FALSE(game.IsShown(BoostsPaths::CRYSTALS_SHORT));
            // OK closes the notice alone, and the player is back in the boost window.
            EXPECT_TRUE(game.IsShown(BoostsPaths::WINDOW));
        }
    }
}

TEST(UIBoostButton, TheFreeBoostIsNeverSold) {
    // With 500 crystals in hand, a refusal cannot come from a shortage.
    BoostsGame game(BoostsGame::Save{{"CRYSTALS", "500"}});
    game.OpenPanel();
    // The x2 shows no buy button, so only a direct call reaches its handler. It must do nothing,
    // not even open the notice.
    Button(game, 0).OnBuyButtonClick();
    EXPECT_EQ(game.Inventory(0).Count(), 0);
    EXPECT_EQ(game.Crystals().Crystals(), 500);
    EXPECT_FALSE(game.IsShown(BoostsPaths::CRYSTALS_SHORT));
}

// The wheel's short boosts share the inventory's ids, so a button counts down theirs too.
TEST(UIBoostButton, ARunningBoostCountsDownInSeconds) {
    // The bar's maximum is the full length of the boost that is running, not of the one in stock:
    // 240 s for the inventory's x4 but 30 s for the wheel's. One frame after its start the latter
    // has 29.9 s left, which the text cuts to 29s.
    const struct {
        const char* name;
        bool wheel;
        const char* text;
        float barMax;
        float barValue;
    } cases[] = {
            // Used by a tap, in the frame that shows it.
            {"the x4 of the inventory", false, "4m", 240.0f, 240.0f},
            // Started between frames, shown a frame later.
            {"the wheel's x4", true, "29s", 30.0f, 29.9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoostsGame game(BoostsGame::Save{{"AVAILABLE_BOOSTS", "1:0;2:1;3:0;4:0"}});
        game.OpenPanel();
        if (c.wheel) {
            game.Boosts().StartOrExtendBoost(game.Boosts().ShortBoosts()[1]);
            game.Step();
        } else {
            game.Tap(Path(1, BoostButtonPaths::USE_BUTTON));
        }
        EXPECT_EQ(game.Read(Path(1, BoostButtonPaths::TIME_LEFT_TEXT)), c.text);
        // Kept as a reference, so the check after the ten seconds reads the same bar as it stands
        // then.
        const auto& bar = game.automation.FindWidget<engine::ProgressBar>(
                Path(1, BoostButtonPaths::TIME_LEFT_BAR));
        EXPECT_TRUE(game.IsShown(Path(1, BoostButtonPaths::TIME_LEFT_BAR)));
        EXPECT_FLOAT_EQ(bar.MaxValue(), c.barMax);
        EXPECT_FLOAT_EQ(bar.Value(), c.barValue);

        game.StepSeconds(10);
        // A tolerance is needed because the value is a float, reached after a hundred frames of a
        // tenth of a second.
        EXPECT_NEAR(bar.Value(), c.barValue - 10, 1e-3);
    }
}

}  // namespace
}  // namespace tankyard
