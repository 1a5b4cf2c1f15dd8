#include "ui/upgradeshop/UIUpgradeItem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/PointerEvent.h"
#include "ui/buildshop/UIRepeatFiller.h"
#include "ui/upgradeshop/UpgradeShopGame.h"

namespace tankyard {
namespace {

using testing::UpgradeReports;
using testing::UpgradeShopGame;

constexpr int TRANSMISSION = UpgradeShopGame::TRANSMISSION;

std::string TransmissionPath(std::string_view below) {
    return UpgradeShopGame::RowPath(TRANSMISSION, below);
}

const std::string BUY_BUTTON = TransmissionPath(UpgradeItemPaths::BUY_BUTTON);

// The Transmission's row with 200 stages built (200 cash a second before upgrades) at a level,
// at the top of the list: the special rows are hidden, as the tutorial hides them.
class UIUpgradeItemTest : public ::testing::Test {
protected:
    UpgradeShopGame& At(int level, const char* cash = "1000000") {
        game.emplace();
        game->shop->ShowSpecialButtons(false);
        game->SetParts({{TRANSMISSION, {200, level}}});
        game->SetCash(cash);
        game->Step();
        return *game;
    }

    [[nodiscard]] int FilledSegments() const {
        return game->scene.automation
                .FindWidget<UIRepeatFiller>(TransmissionPath(UpgradeItemPaths::UPGRADE_LEVEL))
                .Value();
    }

    std::optional<UpgradeShopGame> game;
};

// The bonus shown is the one the next level brings; levels replace each other, so level 4's
// row offers the 25 % of level 5.
TEST_F(UIUpgradeItemTest, ShowsTheNextLevelsBonusPriceAndTheFilledSegments) {
    const struct {
        int level;
        const char* increase;
        const char* price;
        const char* production;
    } cases[] = {
            {0, "+5%", "100", "Current production: 200"},
            {1, "+10%", "500", "Current production: 210"},
            {2, "+15%", "1.5K", "Current production: 220"},
            {4, "+25%", "15K", "Current production: 240"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        UpgradeShopGame& game = At(c.level);
        EXPECT_EQ(game.Read(TransmissionPath(UpgradeItemPaths::PRODUCTION_INCREASE_TEXT)),
                  c.increase);
        EXPECT_EQ(game.Read(BUY_BUTTON), c.price);
        EXPECT_EQ(game.Read(TransmissionPath(UpgradeItemPaths::CURRENT_PRODUCTION_TEXT)),
                  c.production);
        EXPECT_EQ(FilledSegments(), c.level);
    }
}

TEST_F(UIUpgradeItemTest, TheTitleNamesThePartInGreen) {
    UpgradeShopGame& game = At(0);
    EXPECT_EQ(game.Read(TransmissionPath(UpgradeItemPaths::NAME_TEXT)),
              "more cash from Transmission");
    EXPECT_EQ(game.scene.automation
                      .FindWidget<engine::Text>(TransmissionPath(UpgradeItemPaths::NAME_TEXT))
                      .GetText(),
              "more cash from <color=#9EF696>Transmission</color>");
}

// From level 0 to the highest: each level is paid at its price before it rises, reported with
// the bonus it brings, and the last one plays the completing sound and closes the row.
TEST_F(UIUpgradeItemTest, BuyingEveryLevelPaysEachPriceAndTheLastClosesTheRow) {
    UpgradeShopGame& game = At(0, "30000");
    const char* cashAfter[] = {"29900", "29400", "27900", "22900", "7900"};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(game.scene.automation.ClickButton(BUY_BUTTON));
        EXPECT_EQ(game.Part(TRANSMISSION).UpgradeLevel(), level);
        EXPECT_EQ(game.Cash(), cashAfter[level - 1]);
        if (level < 5) {
            EXPECT_EQ(FilledSegments(), level);
        }
    }
    EXPECT_FALSE(game.IsShown(UpgradeShopGame::RowPath(TRANSMISSION)));
    EXPECT_EQ(game.Played("BuyUpgradeSound"), 4);
    EXPECT_EQ(game.Played("BuyUpgradeCompleteSound"), 1);
    const std::vector<UpgradeReports::PartUpgrade> reported = {
            {"Tiger", 1, Decimal(5)},  {"Tiger", 1, Decimal(10)}, {"Tiger", 1, Decimal(15)},
            {"Tiger", 1, Decimal(20)}, {"Tiger", 1, Decimal(25)},
    };
    EXPECT_EQ(game.reports.parts, reported);
    EXPECT_EQ(game.Read(TransmissionPath(UpgradeItemPaths::CURRENT_PRODUCTION_TEXT)),
              "Current production: 250");
}

// Unlike the build shop's rows, a part row needs more cash than the price.
TEST_F(UIUpgradeItemTest, TheButtonNeedsMoreCashThanThePrice) {
    const struct {
        const char* cash;
        bool interactable;
    } cases[] = {{"99", false}, {"100", false}, {"100.01", true}, {"101", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        const UpgradeShopGame& game = At(0, c.cash);
        EXPECT_EQ(game.CanBuy(BUY_BUTTON), c.interactable);
    }
}

// The fault: the buy button follows the balance once a frame, so a tap that came after the cash
// ran short in the same frame still bought the level and overspent.
TEST_F(UIUpgradeItemTest, ATapWithTooLittleCashBuysNothing) {
    UpgradeShopGame& game = At(0, "150");
    const glm::vec2 button = game.scene.automation.CenterOf(BUY_BUTTON);
    for (int tap = 0; tap < 2; ++tap) {
        game.scene.headless.GetWorld().QueuePointerEvent(
                {.type = engine::PointerEventType::Down, .position = button});
        game.scene.headless.GetWorld().QueuePointerEvent(
                {.type = engine::PointerEventType::Up, .position = button});
    }
    game.Step();
    EXPECT_EQ(game.Part(TRANSMISSION).UpgradeLevel(), 1) << "two taps in one frame buy once";
    EXPECT_EQ(game.Cash(), "50");

    game.SetCash("600");
    game.Step();
    game.SetCash("500");
    game.scene.automation.ClickButtonImmediately(BUY_BUTTON);
    EXPECT_EQ(game.Part(TRANSMISSION).UpgradeLevel(), 1) << "equal cash is short";
    EXPECT_EQ(game.Cash(), "500");
    EXPECT_EQ(game.reports.parts.size(), 1u);
}

// The production shown is the part's times the boosts in force, followed within a frame.
TEST_F(UIUpgradeItemTest, TheProductionTextFollowsTheBoostsInForce) {
    UpgradeShopGame& game = At(0);
    const std::string text = TransmissionPath(UpgradeItemPaths::CURRENT_PRODUCTION_TEXT);
    EXPECT_EQ(game.Read(text), "Current production: 200") << "no boost is a factor of 1";

    ProductionBoostController& boosts = *game.scene.boosts;
    boosts.SetBoost(ProductionBoostController::BOOST_ID_X2_M5, Decimal(2), std::nullopt,
                    std::nullopt);
    game.Step();
    EXPECT_EQ(game.Read(text), "Current production: 400");

    boosts.RemoveBoost(ProductionBoostController::BOOST_ID_X2_M5);
    game.Step();
    EXPECT_EQ(game.Read(text), "Current production: 200");
}

}  // namespace
}  // namespace tankyard
