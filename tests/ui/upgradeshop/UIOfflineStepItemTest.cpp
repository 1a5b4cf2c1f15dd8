/*
 * Runs one set of tests over the two offline rows of the upgrade shop, earnings and time. An
 * OfflineRow carries the functions that differ between them, so a test body sets a step, clicks
 * and reads back without knowing which row it has. AtStep builds a new game for a case and brings
 * the shop up to date; the test then reads texts, cash, reports, sounds or log lines from that
 * game. Only the exact decimal test stays with the earnings row, as its subject is the production
 * modifier.
 */
#include "ui/upgradeshop/UIOfflineStepItem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "design/GameDesign.h"
#include "engine/PointerEvent.h"
#include "ui/upgradeshop/UIIncreaseOfflineEarningsItem.h"
#include "ui/upgradeshop/UIIncreaseOfflineTimeItem.h"
#include "ui/upgradeshop/UpgradeShopGame.h"

namespace tankyard {
namespace {

using namespace std::chrono_literals;
using testing::UpgradeShopGame;

// One of the two offline rows, with how a test sets and reads its manager's value.
struct OfflineRow {
    const char* name;
    std::string_view path;
    // The step counts from 0 and goes through the table's at(), so a step past the end throws
    // instead of setting a stray value.
    std::function<void(UpgradeShopGame&, std::size_t step)> setStep;
    std::function<std::string(UpgradeShopGame&)> value;
    // Returns a reference into the game's reports, so the result must not outlive that game. The
    // lambdas below spell out their return type for this: a deduced one would be a copied vector,
    // and the reference would dangle.
    std::function<const std::vector<int32_t>&(const UpgradeShopGame&)> reported;

    // Joins the row's path and the widget's with a slash, giving the full path that the automation
    // looks up.
    [[nodiscard]] std::string Below(std::string_view widget) const {
        return UpgradeShopGame::Below(std::string(path), widget);
    }
};

const OfflineRow EARNINGS{
        "earnings", UpgradeShopPaths::OFFLINE_EARNINGS,
        [](UpgradeShopGame& game, std::size_t step) {
            game.Offline().SetOfflineProductionModifier(
                    GameDesign::OFFLINE_CASH_MULTIPLIER().at(step).multiplier);
        },
        [](UpgradeShopGame& game) { return game.Offline().OfflineProductionModifier().ToString(); },
        [](const UpgradeShopGame& game) -> const std::vector<int32_t>& {
            return game.reports.offlineCash;
        }};

const OfflineRow TIME{"time", UpgradeShopPaths::OFFLINE_TIME,
                      [](UpgradeShopGame& game, std::size_t step) {
                          game.Offline().SetOfflineMaxTime(
                                  GameDesign::OFFLINE_TIME().at(step).maximumOfflineTime);
                      },
                      [](UpgradeShopGame& game) {
                          // Whole minutes give both tests and failure messages a short value: the
                          // second step reads "66 min". The cast drops any part of a minute, so
                          // two times within the same minute would look equal here.
                          return std::to_string(std::chrono::duration_cast<std::chrono::minutes>(
                                                        game.Offline().OfflineMaxTime())
                                                        .count()) +
                                 " min";
                      },
                      [](const UpgradeShopGame& game) -> const std::vector<int32_t>& {
                          return game.reports.offlineTime;
                      }};

const std::size_t LAST_STEP = 22;

// A new game's shop, the row's value set to a step of its table and shown.
UpgradeShopGame& AtStep(std::optional<UpgradeShopGame>& game, const OfflineRow& row,
                        std::size_t step, const char* cash = "10000000000") {
    // Destroys the previous case's game before the new one is built, so reports, sounds and log
    // entries start afresh. A reference returned by an earlier call is dangling from here on.
    game.emplace();
    row.setStep(*game, step);
    game->SetCash(cash);
    // The value was set behind the shop's back, so the rows have to be refreshed first. The frame
    // after that lets the buy button catch up with the new balance, which it does once a frame.
    game->shop->UpdateItems();
    game->Step();
    return *game;
}

[[nodiscard]] int LinesLogged(UpgradeShopGame& game, std::string_view text) {
    int lines = 0;
    for (const engine::LogEntry& entry : game.scene.headless.GetLogSink().Entries()) {
        // The condition adds 1 or 0. Both the level and the text must match, so the same words
        // logged at another level don't count.
        lines += entry.level == engine::LogLevel::Warning &&
                 entry.message.find(text) != std::string::npos;
    }
    return lines;
}

class UIOfflineStepItemTest : public ::testing::Test {
protected:
    // Optional so that AtStep can replace the game for each case. Tests name their local reference
    // game too, which is why they pass this->game.
    std::optional<UpgradeShopGame> game;
};

TEST_F(UIOfflineStepItemTest, ShowsTheCurrentValueWhatTheNextStepAddsAndItsPrice) {
    // The second text is the difference to the next step, not its value: 74% with +6% leads to the
    // 80% that the purchase test finds as 0.8, and 7h 24m with +36m leads to its 480 min.
    const struct {
        const OfflineRow& row;
        std::size_t step;
        const char* current;
        const char* next;
        const char* price;
    } cases[] = {
            {EARNINGS, 0, "Current production 10%", "+1%", "2K"},
            {EARNINGS, 13, "Current production 34.52%", "+3.45%", "8.41M"},
            {EARNINGS, 21, "Current production 74%", "+6%", "1.42B"},
            {TIME, 0, "Current production 1h", "+6m", "2K"},
            {TIME, 13, "Current production 3h 27m", "+20m", "8.41M"},
            {TIME, 21, "Current production 7h 24m", "+36m", "1.42B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row.name) + " step " + std::to_string(c.step));
        UpgradeShopGame& game = AtStep(this->game, c.row, c.step);
        // Ends the whole test, not just this case, since the texts of a hidden row would prove
        // nothing.
        ASSERT_TRUE(game.IsShown(std::string(c.row.path)));
        EXPECT_EQ(game.Read(c.row.Below(OfflineItemPaths::CURRENT_TEXT)), c.current);
        EXPECT_EQ(game.Read(c.row.Below(OfflineItemPaths::NEXT_TEXT)), c.next);
        EXPECT_EQ(game.Read(c.row.Below(OfflineItemPaths::BUY_BUTTON)), c.price);
    }
}

// Analytics counts a step by its table row from 1: the first purchase, of the second row, is 2,
// and the last is the table's length.
TEST_F(UIOfflineStepItemTest, BuyingAStepSetsTheValuePaysAndReportsIt) {
    // The cash shows the exact price behind the shortened one: 1500000000 less 71581009 is
    // 1428418991, which the button shows as 1.42B, cut off rather than rounded. Step 21 buys index
    // 22, the last of 23, hence the report of 23, the completing sound and the hidden row.
    const struct {
        const OfflineRow& row;
        std::size_t step;
        const char* cashBefore;
        const char* value;
        const char* cashAfter;
        int32_t reported;
        const char* sound;
        bool shownAfter;
    } cases[] = {
            {EARNINGS, 0, "2500", "0.11", "500", 2, "BuyUpgradeSound", true},
            {EARNINGS, 21, "1500000000", "0.8", "71581009", 23, "BuyUpgradeCompleteSound", false},
            {TIME, 0, "2500", "66 min", "500", 2, "BuyUpgradeSound", true},
            {TIME, 21, "1500000000", "480 min", "71581009", 23, "BuyUpgradeCompleteSound", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row.name) + " step " + std::to_string(c.step));
        UpgradeShopGame& game = AtStep(this->game, c.row, c.step, c.cashBefore);
        ASSERT_TRUE(game.scene.automation.ClickButton(c.row.Below(OfflineItemPaths::BUY_BUTTON)));
        EXPECT_EQ(c.row.value(game), c.value);
        EXPECT_EQ(game.Cash(), c.cashAfter);
        // Compares the whole list, so a purchase reported twice fails as well as a wrong number.
        EXPECT_EQ(c.row.reported(game), std::vector<int32_t>{c.reported});
        EXPECT_EQ(game.Played(c.sound), 1);
        EXPECT_EQ(game.IsShown(std::string(c.row.path)), c.shownAfter);
    }
    // Ties the 23 reported above to the table lengths; a table that grows or shrinks needs new
    // cases here.
    EXPECT_EQ(GameDesign::OFFLINE_CASH_MULTIPLIER().size(), 23u);
    EXPECT_EQ(GameDesign::OFFLINE_TIME().size(), 23u);
}

// Unlike the part rows, an offline row sells for exactly its price.
TEST_F(UIOfflineStepItemTest, TheButtonTakesCashEqualToThePrice) {
    const struct {
        const OfflineRow& row;
        const char* cash;
        bool interactable;
    } cases[] = {
            {EARNINGS, "1999.99", false},
            {EARNINGS, "2000", true},
            {TIME, "1999.99", false},
            {TIME, "2000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row.name) + " " + c.cash);
        const UpgradeShopGame& game = AtStep(this->game, c.row, 0, c.cash);
        EXPECT_EQ(game.CanBuy(c.row.Below(OfflineItemPaths::BUY_BUTTON)), c.interactable);
    }
}

// The fault: the button follows the balance once a frame, so a tap after the cash ran short in
// the same frame still bought the step and overspent.
TEST_F(UIOfflineStepItemTest, ATapWithTooLittleCashBuysNothing) {
    for (const OfflineRow* row : {&EARNINGS, &TIME}) {
        SCOPED_TRACE(row->name);
        UpgradeShopGame& game = AtStep(this->game, *row, 0, "6000");
        const std::string button = row->Below(OfflineItemPaths::BUY_BUTTON);
        // Taken once for the three taps, which works because the row stays open and in place after
        // the first two purchases.
        const glm::vec2 center = game.scene.automation.CenterOf(button);
        for (int tap = 0; tap < 3; ++tap) {
            // The events only queue up here. No frame runs between the taps, so the single Step
            // below handles the three of them against a button state set before the first
            // purchase.
            game.scene.headless.GetWorld().QueuePointerEvent(
                    {.type = engine::PointerEventType::Down, .position = center});
            game.scene.headless.GetWorld().QueuePointerEvent(
                    {.type = engine::PointerEventType::Up, .position = center});
        }
        game.Step();
        EXPECT_EQ(row->reported(game), (std::vector<int32_t>{2, 3}))
                << "2K and 3.8K are paid; the third tap finds 200 for 7.22K";
        EXPECT_EQ(game.Cash(), "200");
    }
}

// The fault: the modifier was compared as a floating-point number, so a saved 0.10 or 0.1100
// matched no step, or a near one matched by accident. Exact decimals compare by value.
TEST_F(UIOfflineStepItemTest, AModifierIsMatchedToItsStepAsAnExactDecimal) {
    const struct {
        const char* modifier;
        const char* current;
        const char* next;
    } cases[] = {
            {"0.10", "Current production 10%", "+1%"},
            {"0.1100", "Current production 11%", "+1.1%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modifier);
        UpgradeShopGame& game = AtStep(this->game, EARNINGS, 0);
        // Replaces the value AtStep has set. 0.1100 has to find the second step, 0.11, whose next
        // step adds 1.1%.
        game.Offline().SetOfflineProductionModifier(Decimal::Parse(c.modifier));
        game.shop->UpdateItems();
        ASSERT_TRUE(game.IsShown(std::string(UpgradeShopPaths::OFFLINE_EARNINGS)));
        EXPECT_EQ(game.Read(EARNINGS.Below(OfflineItemPaths::CURRENT_TEXT)), c.current);
        EXPECT_EQ(game.Read(EARNINGS.Below(OfflineItemPaths::NEXT_TEXT)), c.next);
    }
}

// A value no step of the table holds, as a damaged or older save may bring, has no next step:
// the row sells nothing, not even when asked directly, and says why in the log.
TEST_F(UIOfflineStepItemTest, AValueOffTheTableHidesTheRowAndSellsNothing) {
    const struct {
        const OfflineRow& row;
        // Both values lie between two steps: 0.15 is in no row of the earnings table, and 90
        // minutes is in none of the time table. The log gives the time in ticks of 100 ns, so 90
        // minutes, or 5400 s, is 54000000000.
        std::function<void(UpgradeShopGame&)> setOffTable;
        std::function<UIOfflineStepItem*(const UIUpgradeShop&)> item;
        const char* logged;
    } cases[] = {
            {EARNINGS,
             [](UpgradeShopGame& game) {
                 game.Offline().SetOfflineProductionModifier(Decimal::Parse("0.15"));
             },
             [](const UIUpgradeShop& shop) -> UIOfflineStepItem* {
                 return shop.IncreaseOfflineEarningsItem();
             },
             "the offline production modifier 0.15 is no step of its table"},
            {TIME, [](UpgradeShopGame& game) { game.Offline().SetOfflineMaxTime(90min); },
             [](const UIUpgradeShop& shop) -> UIOfflineStepItem* {
                 return shop.IncreaseOfflineTimeItem();
             },
             "the offline maximum time of 54000000000 ticks is no step of its table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.name);
        // 5000 would pay for the 2K step, so a refused purchase can't be put down to missing cash.
        UpgradeShopGame& game = AtStep(this->game, c.row, 0, "5000");
        const std::string before = c.row.value(game);
        c.setOffTable(game);
        const std::string offTable = c.row.value(game);
        // Refreshes the row in three ways, by a direct update, by asking for the special rows and
        // by turning the tab off and on, so that a warning repeated at a refresh would show in the
        // count.
        game.shop->UpdateItems();
        game.shop->ShowSpecialButtons(true);
        game.OpenBuildShop();
        game.OpenShop();
        EXPECT_FALSE(game.IsShown(std::string(c.row.path)));
        EXPECT_EQ(LinesLogged(game, c.logged), 1) << "once, not at every refresh";

        // Calls the handler directly, past the hidden row and its button, so the handler itself
        // has to refuse.
        c.item(*game.shop)->OnBuyButtonClick();
        EXPECT_EQ(c.row.value(game), offTable);
        EXPECT_EQ(game.Cash(), "5000");
        EXPECT_TRUE(c.row.reported(game).empty());
        // Guards the test itself: had the setter changed nothing, the check for an unchanged value
        // above would pass without meaning.
        EXPECT_NE(before, offTable);
    }
}

}  // namespace
}  // namespace tankyard
