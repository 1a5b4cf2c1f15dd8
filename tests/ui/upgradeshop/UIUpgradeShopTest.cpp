#include "ui/upgradeshop/UIUpgradeShop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "design/GameDesign.h"
#include "engine/ui/RectTransform.h"
#include "ui/clicker/ClickerPaths.h"
#include "ui/upgradeshop/UpgradeShopGame.h"

namespace tankyard {
namespace {

using testing::UpgradeShopGame;

const std::string OFFLINE_EARNINGS(UpgradeShopPaths::OFFLINE_EARNINGS);
const std::string OFFLINE_TIME(UpgradeShopPaths::OFFLINE_TIME);
const std::string CLICKER(UpgradeShopPaths::CLICKER);

// Every special row at its table's last step, as a player who bought them all has it.
void BuyEverySpecialStep(UpgradeShopGame& game) {
    game.Offline().SetOfflineProductionModifier(
            GameDesign::OFFLINE_CASH_MULTIPLIER().back().multiplier);
    game.Offline().SetOfflineMaxTime(GameDesign::OFFLINE_TIME().back().maximumOfflineTime);
    game.scene.money->SetClickerProduction(GameDesign::CLICKER().back().clickerProduction);
}

[[nodiscard]] std::vector<bool> SpecialRowsShown(const UpgradeShopGame& game) {
    return {game.IsShown(OFFLINE_EARNINGS), game.IsShown(OFFLINE_TIME), game.IsShown(CLICKER)};
}

class UIUpgradeShopTest : public ::testing::Test {
protected:
    UpgradeShopGame game;
};

TEST_F(UIUpgradeShopTest, ListsTheSpecialRowsOnTopThenARowPerPartInThePartOrder) {
    const engine::GameObject& rows = game.scene.automation.Find(UpgradeShopPaths::ROWS);
    ASSERT_EQ(rows.ChildCount(), 3u + 22u);
    EXPECT_EQ(rows.GetChild(0).Name(), "OfflineEarnings");
    EXPECT_EQ(rows.GetChild(1).Name(), "OfflineTime");
    EXPECT_EQ(rows.GetChild(2).Name(), "Clicker");
    for (int partId = 1; partId <= 22; ++partId) {
        EXPECT_EQ(rows.GetChild(2 + partId).Name(), UIUpgradeShop::RowName(partId));
    }
    EXPECT_EQ(game.Read(UpgradeShopGame::RowPath(22, UpgradeItemPaths::NAME_TEXT)),
              "more cash from Main Gun");
    EXPECT_EQ(game.shop->FirstButton(), game.Row(1).BuyButton())
            << "the first part's button, though its row is hidden in a new game";
    EXPECT_EQ(SpecialRowsShown(game), (std::vector<bool>{true, true, true}));
}

// A part row sells while its part has a built stage and a level left to buy, whichever way the
// shop learns of a change: a refresh, or its tab turned on again.
TEST_F(UIUpgradeShopTest, APartRowShowsFromItsFirstStageUntilItsHighestLevel) {
    const struct {
        const char* name;
        int stage;
        int level;
        bool shown;
    } cases[] = {
            {"no stage built", 0, 0, false},      {"one stage", 1, 0, true},
            {"a level left", 1000, 4, true},      {"the highest level", 1000, 5, false},
            {"levels but no stage", 0, 3, false},
    };
    const struct {
        const char* name;
        std::function<void(UpgradeShopGame&)> tell;
    } ways[] = {
            {"refresh",
             [](UpgradeShopGame& game) {
                 game.shop->UpdateItems();
             }},
            {"tab turned on again",
             [](UpgradeShopGame& game) {
                 game.OpenBuildShop();
                 game.OpenShop();
             }},
    };
    for (const auto& way : ways) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ": " + c.name);
            game.Model(UpgradeShopGame::ENGINE).SetStage(c.stage);
            game.Model(UpgradeShopGame::ENGINE).SetUpgradeLevel(c.level);
            way.tell(game);
            EXPECT_EQ(game.IsShown(UpgradeShopGame::RowPath(UpgradeShopGame::ENGINE)), c.shown);
        }
    }
}

// The first stage bought in the build shop opens the part's row at level 0 once the upgrade tab
// shows again.
TEST_F(UIUpgradeShopTest, ARowOpenedByAFirstStageStartsAtLevelZero) {
    const std::string row = UpgradeShopGame::RowPath(UpgradeShopGame::TRANSMISSION);
    EXPECT_FALSE(game.IsShown(row));
    game.OpenBuildShop();
    game.Part(UpgradeShopGame::TRANSMISSION).SetStage(1);
    game.OpenShop();
    ASSERT_TRUE(game.IsShown(row));
    EXPECT_EQ(game.Read(UpgradeShopGame::Below(row, UpgradeItemPaths::BUY_BUTTON)), "100");
    EXPECT_EQ(game.Read(UpgradeShopGame::Below(row, UpgradeItemPaths::PRODUCTION_INCREASE_TEXT)),
              "+5%");
    EXPECT_EQ(game.Read(UpgradeShopGame::Below(row, UpgradeItemPaths::CURRENT_PRODUCTION_TEXT)),
              "Current production: 1");
    const auto& bar = game.scene.automation.FindWidget<UIRepeatFiller>(
            UpgradeShopGame::Below(row, UpgradeItemPaths::UPGRADE_LEVEL));
    EXPECT_EQ(bar.SegmentCount(), 5);
    EXPECT_EQ(bar.Value(), 0);
}

// The tutorial hides the special rows while it points at the first part row; the choice holds
// through every refresh, and a row without a step to sell never shows, not even when asked to.
TEST_F(UIUpgradeShopTest, TheSpecialRowsFollowTheTutorialsChoiceAndShowOnlyWithAStepToSell) {
    game.shop->ShowSpecialButtons(false);
    EXPECT_EQ(SpecialRowsShown(game), (std::vector<bool>{false, false, false}));
    game.shop->UpdateItems();
    game.OpenBuildShop();
    game.OpenShop();
    game.Step(3);
    EXPECT_EQ(SpecialRowsShown(game), (std::vector<bool>{false, false, false}))
            << "refreshes keep them hidden";
    EXPECT_FALSE(game.shop->SpecialButtonsShown());

    game.shop->ShowSpecialButtons(true);
    EXPECT_EQ(SpecialRowsShown(game), (std::vector<bool>{true, true, true}));

    BuyEverySpecialStep(game);
    game.shop->UpdateItems();
    EXPECT_EQ(SpecialRowsShown(game), (std::vector<bool>{false, false, false}));
    game.shop->ShowSpecialButtons(true);
    EXPECT_EQ(SpecialRowsShown(game), (std::vector<bool>{false, false, false}))
            << "nothing left to sell";
}

// The fault: a row hidden at its last step or level stayed hidden after a prestige or a reset
// of the progress had taken the value back, so the player could never buy it again.
TEST_F(UIUpgradeShopTest, RowsBoughtOutShowAgainOnceAPrestigeHasResetTheirValues) {
    game.SetParts({{UpgradeShopGame::TRANSMISSION, {1000, 5}}});
    BuyEverySpecialStep(game);
    game.shop->UpdateItems();
    ASSERT_EQ(SpecialRowsShown(game), (std::vector<bool>{false, false, false}));
    ASSERT_FALSE(game.IsShown(UpgradeShopGame::RowPath(UpgradeShopGame::TRANSMISSION)));

    // What a prestige resets: the levels (stages stay for this check), both offline values and
    // the clicker.
    game.Model(UpgradeShopGame::TRANSMISSION).SetUpgradeLevel(0);
    game.Offline().SetOfflineProductionModifier(
            OfflineEarningsManager::DEFAULT_OFFLINE_PRODUCTION_MODIFIER());
    game.Offline().SetOfflineMaxTime(OfflineEarningsManager::DEFAULT_OFFLINE_TIME);
    game.scene.money->ResetMoney();
    game.shop->UpdateItems();

    EXPECT_EQ(SpecialRowsShown(game), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(game.IsShown(UpgradeShopGame::RowPath(UpgradeShopGame::TRANSMISSION)));
    EXPECT_EQ(game.Read(OFFLINE_EARNINGS + "/" + std::string(OfflineItemPaths::BUY_BUTTON)), "2K");
    EXPECT_EQ(game.Read(CLICKER + "/" + std::string(ClickerShopItemPaths::BUY_BUTTON)), "1K");
}

// A vehicle placed while the player looks at the build shop gets rows that show their part once
// the upgrade tab is turned on.
TEST(UpgradeShopVehicle, AnotherVehicleReplacesThePartRowsWhetherTheShopShowsOrNot) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        UpgradeShopGame game;
        game.SetParts({{UpgradeShopGame::TRANSMISSION, {10, 1}}});
        const UIUpgradeItem* oldFirst = &game.Row(1);
        if (!shown) {
            game.OpenBuildShop();
        }
        game.shop->SetVehicle(*game.vehicle);
        game.Step();
        if (!shown) {
            game.OpenShop();
        }

        const engine::GameObject& rows = game.scene.automation.Find(UpgradeShopPaths::ROWS);
        ASSERT_EQ(rows.ChildCount(), 3u + 22u) << "the old rows are gone";
        EXPECT_EQ(rows.GetChild(0).Name(), "OfflineEarnings");
        EXPECT_EQ(rows.GetChild(3).Name(), "Part01");
        EXPECT_NE(&game.Row(1), oldFirst);
        EXPECT_EQ(game.shop->FirstButton(), game.Row(1).BuyButton());
        const std::string row = UpgradeShopGame::RowPath(UpgradeShopGame::TRANSMISSION);
        EXPECT_TRUE(game.IsShown(row));
        EXPECT_EQ(game.Read(UpgradeShopGame::Below(row, UpgradeItemPaths::NAME_TEXT)),
                  "more cash from Transmission");
        EXPECT_EQ(game.Read(UpgradeShopGame::Below(row, UpgradeItemPaths::BUY_BUTTON)), "500");
    }
}

TEST_F(UIUpgradeShopTest, LockingTheScrollStopsThePlayerScrolling) {
    auto& scroll = game.scene.automation.FindWidget<engine::ScrollView>(UpgradeShopPaths::LIST);
    game.shop->SetLockScroll(true);
    EXPECT_FALSE(scroll.Vertical());
    game.shop->SetLockScroll(false);
    EXPECT_TRUE(scroll.Vertical());
}

// Every widget of a shown row lies inside its row, and every row inside the list's width, on the
// narrow list of a portrait screen and the wide one of a landscape screen.
TEST(UpgradeShopLayout, EveryRowFitsAPortraitAndALandscapeList) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        UpgradeShopGame game({}, width, height);
        game.SetParts({{UpgradeShopGame::TRANSMISSION, {10, 2}}});
        game.scene.ui.EnsureLayout();
        const engine::Rect list =
                game.scene.automation.FindWidget<engine::RectTransform>(UpgradeShopPaths::LIST)
                        .ScreenRect();
        const engine::GameObject& rows = game.scene.automation.Find(UpgradeShopPaths::ROWS);
        for (std::size_t index = 0; index < 4; ++index) {
            const engine::GameObject& row = rows.GetChild(index);
            ASSERT_TRUE(row.ActiveInHierarchy()) << row.Name();
            const engine::Rect rowRect = row.GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_EQ(rowRect.x, list.x) << row.Name();
            EXPECT_EQ(rowRect.width, list.width) << row.Name();
            for (const auto* widget :
                 row.GetComponentsInChildren<engine::RectTransform>(engine::IncludeInactive::No)) {
                const engine::Rect rect = widget->ScreenRect();
                EXPECT_EQ(rect.Intersect(rowRect), rect)
                        << row.Name() << "/" << widget->GetGameObject().Name();
            }
        }
    }
}

}  // namespace
}  // namespace tankyard
