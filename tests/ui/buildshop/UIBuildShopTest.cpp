/*
 * Checks the build shop's list as a whole: its rows in a new game, the button that sets how many
 * stages a purchase builds, and the scrolling to the last open row. Each test gets a fresh
 * BuildShopGame, drives the shop through its widgets or its methods, and compares what the rows
 * show with what they hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildShopGame.h"
#include "support/ErrorLog.h"
#include "ui/buildshop/BuildShopBuilder.h"

namespace tankyard {
namespace {

using testing::BuildShopGame;

class UIBuildShopTest : public ::testing::Test {
protected:
    BuildShopGame game;
};

TEST_F(UIBuildShopTest, ListsEveryPartInOrderAndOnlyTheFirstIsOpenInANewGame) {
    ASSERT_EQ(game.shop->Items().size(), 22u);
    EXPECT_EQ(game.Read(1, BuildItemPaths::NAME_TEXT), "Transmission");
    EXPECT_EQ(game.Read(22, BuildItemPaths::NAME_TEXT), "Main Gun");
    EXPECT_EQ(game.Read(1, BuildItemPaths::STAGE_TEXT), "0/1000");
    EXPECT_EQ(game.Read(1, BuildItemPaths::BUY_BUTTON), "2");
    EXPECT_EQ(game.Read(1, BuildItemPaths::ADD_PRODUCTION_TEXT), "+$1/sec");
    EXPECT_TRUE(game.CanBuy(1));
    // A closed row shows its requirements in place of the buy button.
    EXPECT_FALSE(game.IsShown(2, BuildItemPaths::BUY_BUTTON));
    EXPECT_EQ(game.Read(2, BuildItemPaths::REQUIREMENTS_TEXT), "100 Transmission");
    EXPECT_EQ(game.shop->FirstButton(), game.Row(1).BuyButton());
}

// The button walks the amounts round, and every row buys what the button shows: in maximum mode,
// as many stages as the cash pays for (197 of the Transmission for the 8000 of a new game).
TEST_F(UIBuildShopTest, TheAmountButtonCyclesEveryRowThroughTheAmounts) {
    ASSERT_EQ(BuildShopBuilder::BUY_AMOUNTS(), (std::vector<int32_t>{1, 10, 100, 0}));
    // A new game starts at "+1", so the first click gives "+10" and the fourth wraps round to "+1"
    // again. The amount 0 stands for the maximum.
    const struct {
        const char* shown;
        int32_t amount;
    } cycle[] = {{"+10", 10}, {"+100", 100}, {"MAX", 0}, {"+1", 1}};
    EXPECT_EQ(game.scene.automation.ReadText(BuildShopPaths::AMOUNT_BUTTON), "+1");
    for (const auto& [shown, amount] : cycle) {
        ASSERT_TRUE(game.scene.automation.ClickButton(BuildShopPaths::AMOUNT_BUTTON));
        EXPECT_EQ(game.scene.automation.ReadText(BuildShopPaths::AMOUNT_BUTTON), shown);
        if (amount == 0) {
            // In maximum mode the row holds the number of stages worked out from the cash, not the
            // 0 of the chosen amount.
            EXPECT_EQ(game.Row(1).BuyAmount(), 197);
        }
        for (const UIBuildItem* row : game.shop->Items()) {
            EXPECT_EQ(row->InfiniteBuyAmount(), amount == 0) << shown;
            if (amount != 0) {
                EXPECT_EQ(row->BuyAmount(), amount) << shown;
            }
        }
    }
}

TEST_F(UIBuildShopTest, TheAmountTextNamesTheMaximumOrTheCount) {
    const struct {
        int32_t amount;
        const char* text;
    } cases[] = {{0, "MAX"}, {1, "+1"}, {10, "+10"}, {100, "+100"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(UIBuildShop::BuyAmountText(amount), text);
    }
}

// The list scrolls so that the last open row shows second from the top.
TEST_F(UIBuildShopTest, CentersOnTheLastRowThatCanBeBuilt) {
    // The distance from the top of one row to the top of the next.
    const float pitch = BuildShopBuilder::ROW_HEIGHT + BuildShopBuilder::ROW_SPACING;
    const struct {
        // At 100 Transmission the Engine opens in row 2, which is second from the top without
        // scrolling, so the offset stays 0. With only row 1 open it stays 0 too, never negative.
        std::initializer_list<std::pair<int, int>> stages;
        float offset;
    } cases[] = {
            {{}, 0},
            {{{1, 100}}, 0},
            // Open up to Suspension (row 4).
            {{{1, 500}, {2, 700}, {3, 400}, {4, 200}}, 3 * pitch},
    };
    // The cases share one game, and SetStages changes only the parts it lists. Each case therefore
    // lists every part that an earlier one has set.
    for (const auto& [stages, offset] : cases) {
        game.SetStages(stages);
        game.shop->CenterOnLastBuiltItem();
        const auto* content = game.scene.automation.Find(BuildShopPaths::ROWS)
                                      .GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(content->AnchoredPosition().y, offset);
    }
}

}  // namespace
}  // namespace tankyard
