#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildShopGame.h"
#include "engine/ui/Image.h"
#include "support/ErrorLog.h"
#include "ui/buildshop/BuildShopPaths.h"
#include "ui/camera/NewCameraController.h"
#include "ui/common/UIPartIcon.h"

namespace tankyard {
namespace {

using testing::BuildShopGame;
constexpr int TURRET_BASE = BuildShopGame::TURRET_BASE;

class UIBuildItemTest : public ::testing::Test {
protected:
    // Turret Base open: its stage k costs 10 + k.
    void OpenTurretBase(int stage = 0) {
        game.SetStages({{1, 200}, {2, 100}, {TURRET_BASE, stage}});
        game.Step();
    }

    void ChooseAmount(const char* shown) {
        while (game.scene.automation.ReadText(BuildShopPaths::AMOUNT_BUTTON) != shown) {
            ASSERT_TRUE(game.scene.automation.ClickButton(BuildShopPaths::AMOUNT_BUTTON));
        }
    }

    bool Buy(int partId) {
        return game.scene.automation.ClickButton(
                BuildShopGame::RowPath(partId, BuildItemPaths::BUY_BUTTON));
    }

    BuildShopGame game;
};

TEST_F(UIBuildItemTest, ABuyBuildsTheStagesSpendsTheirPriceAndReportsTheFirstStage) {
    ASSERT_TRUE(Buy(1));
    ASSERT_TRUE(Buy(1));
    EXPECT_EQ(game.Read(1, BuildItemPaths::STAGE_TEXT), "2/1000");
    EXPECT_EQ(game.Part(1).Stage(), 2);
    EXPECT_EQ(game.Cash(), "7996");
    EXPECT_EQ(game.Played("BuyUpgradeSound"), 2);
    const std::vector<std::string> events = game.Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "start_Tiger_item_1"), 1);
    EXPECT_EQ(game.scene.Read("Canvas/Hub/ProductionText"), "3 / sec");
}

// The camera glides to the part bought, unless the player switched framing off.
TEST_F(UIBuildItemTest, ABuyFramesThePartUnlessFramingIsOff) {
    NewCameraController& camera = *NewCameraController::Singleton(game.scene.headless.GetWorld());
    ASSERT_TRUE(camera.IsInHomeView());
    ASSERT_TRUE(Buy(1));
    EXPECT_EQ(camera.TargetObj(), &game.Part(1).GetGameObject());

    camera.SetHomeView(true);
    camera.SetViewZoomEnabled(false);
    game.Step(10);
    ASSERT_TRUE(Buy(1));
    EXPECT_TRUE(camera.IsInHomeView());
}

// A price of several stages is the sum of the ones left, and the purchase that reaches the last
// stage finishes the part: no price or production any more, the maxed-out marker instead.
TEST_F(UIBuildItemTest, TenWithThreeStagesLeftFinishesThePartForThoseThree) {
    OpenTurretBase(1997);
    ChooseAmount("+10");
    game.SetCash("1000000");
    EXPECT_EQ(game.Read(TURRET_BASE, BuildItemPaths::BUY_BUTTON), "6.02K");  // 2007 + 2008 + 2009
    ASSERT_TRUE(Buy(TURRET_BASE));
    game.Step();

    EXPECT_EQ(game.Part(TURRET_BASE).Stage(), 2000);
    EXPECT_EQ(game.Cash(), "993976");
    EXPECT_EQ(game.Played("BuyUpgradeCompleteSound"), 1);
    EXPECT_EQ(game.Played("BuyUpgradeSound"), 0);
    EXPECT_EQ(game.Events().back(), "complete_Tiger_item_3");
    EXPECT_TRUE(game.IsShown(TURRET_BASE, BuildItemPaths::MAXED_OUT));
    EXPECT_FALSE(game.IsShown(TURRET_BASE, BuildItemPaths::BUY_BUTTON));
    EXPECT_FALSE(game.IsShown(TURRET_BASE, BuildItemPaths::STAGE_TEXT));
    EXPECT_FALSE(game.IsShown(TURRET_BASE, BuildItemPaths::REQUIREMENTS_TEXT));
    EXPECT_EQ(game.Row(TURRET_BASE).BuildCost().ToString(), "0");
}

// In maximum mode the price is what the cash pays for in a row, or the next stage's price, out
// of reach, when it pays for none.
TEST_F(UIBuildItemTest, MaxShowsAndBuildsWhatTheCashPaysFor) {
    const struct {
        const char* cash;
        const char* price;
        bool canBuy;
        int built;
    } cases[] = {
            {"9", "10", false, 0},
            {"46", "46", true, 4},  // 10 + 11 + 12 + 13
            {"56", "46", true, 4},
    };
    for (const auto& [cash, price, canBuy, built] : cases) {
        SCOPED_TRACE(cash);
        OpenTurretBase();
        ChooseAmount("MAX");
        game.SetCash(cash);
        game.Step();
        EXPECT_EQ(game.Read(TURRET_BASE, BuildItemPaths::BUY_BUTTON), price);
        EXPECT_EQ(game.CanBuy(TURRET_BASE), canBuy);
        if (canBuy) {
            ASSERT_TRUE(Buy(TURRET_BASE));
        }
        EXPECT_EQ(game.Part(TURRET_BASE).Stage(), built);
    }
}

// A purchase from nothing to the last stage reports both, the start first.
TEST_F(UIBuildItemTest, BuyingEveryStageAtOnceReportsTheStartThenTheCompletion) {
    OpenTurretBase();
    ChooseAmount("MAX");
    game.SetCash("1000000000000");
    game.Step();
    ASSERT_TRUE(Buy(TURRET_BASE));
    const std::vector<std::string> events = game.Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "start_Tiger_item_3");
    EXPECT_EQ(events.back(), "complete_Tiger_item_3");
    EXPECT_EQ(game.Part(TURRET_BASE).Stage(), 2000);
}

// The button's state is a frame old; the tap checks the price again, so taps that arrive
// together never build a stage the cash did not cover.
TEST_F(UIBuildItemTest, TapsInOneFrameBuildOnlyWhatIsPaidFor) {
    OpenTurretBase();
    game.SetCash("10");
    game.Step();
    ASSERT_TRUE(game.CanBuy(TURRET_BASE));
    const std::string button = BuildShopGame::RowPath(TURRET_BASE, BuildItemPaths::BUY_BUTTON);
    game.scene.automation.ClickButtonImmediately(button);
    game.scene.automation.ClickButtonImmediately(button);
    EXPECT_EQ(game.Part(TURRET_BASE).Stage(), 1);
    EXPECT_EQ(game.Cash(), "0");
}

// The amount of maximum mode is worked out when the mode is chosen, so the tap in the same frame
// builds what the price shows, and the first stage is reported once.
TEST_F(UIBuildItemTest, ATapRightAfterChoosingMaxBuildsWhatItShows) {
    OpenTurretBase();
    ChooseAmount("+100");
    game.SetCash("1000000");
    game.Step();
    game.SetCash("46");
    game.scene.automation.ClickButtonImmediately(BuildShopPaths::AMOUNT_BUTTON);
    EXPECT_EQ(game.Read(TURRET_BASE, BuildItemPaths::BUY_BUTTON), "46");
    game.scene.automation.ClickButtonImmediately(
            BuildShopGame::RowPath(TURRET_BASE, BuildItemPaths::BUY_BUTTON));
    game.scene.automation.ClickButtonImmediately(
            BuildShopGame::RowPath(TURRET_BASE, BuildItemPaths::BUY_BUTTON));
    EXPECT_EQ(game.Part(TURRET_BASE).Stage(), 4);
    const std::vector<std::string> events = game.Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "start_Tiger_item_3"), 1);
}

// The requirements turn green one by one while the list is shown; when the last is met the row
// opens with its flash and sound.
TEST_F(UIBuildItemTest, APartOpensWhileShownWithItsRequirementsTurningGreen) {
    EXPECT_EQ(game.Row(TURRET_BASE).ItemRequirementsMet(), false);
    game.Model(1).SetStage(200);
    game.Step();
    EXPECT_EQ(game.Played("ItemUnlockSound"), 1) << "the Engine opened";
    EXPECT_EQ(game.scene.automation.FindWidget<engine::Text>(
                              BuildShopGame::RowPath(TURRET_BASE, BuildItemPaths::REQUIREMENTS_TEXT))
                      .GetText(),
              "<color=#00ff00ff>200 Transmission</color> / 100 Engine");
    EXPECT_FALSE(game.IsShown(TURRET_BASE, BuildItemPaths::OPEN_ANIMATION));

    game.Model(2).SetStage(100);
    game.Step();
    EXPECT_TRUE(game.IsShown(TURRET_BASE, BuildItemPaths::BUY_BUTTON));
    EXPECT_FALSE(game.IsShown(TURRET_BASE, BuildItemPaths::REQUIREMENTS_TEXT));
    EXPECT_TRUE(game.IsShown(TURRET_BASE, BuildItemPaths::OPEN_ANIMATION));
    EXPECT_EQ(game.Played("ItemUnlockSound"), 2);
    game.Step(10);
    EXPECT_FALSE(game.IsShown(TURRET_BASE, BuildItemPaths::OPEN_ANIMATION))
            << "the flash hides itself once played";
}

TEST_F(UIBuildItemTest, MetRequirementsAreColoredBySegment) {
    const struct {
        const char* text;
        std::vector<bool> met;
        const char* colored;
    } cases[] = {
            {"5 Hull / 10 Turret", {true, false}, "<color=#00ff00ff>5 Hull</color> / 10 Turret"},
            {"5 Hull / 10 Turret", {false, true}, "5 Hull / <color=#00ff00ff>10 Turret</color>"},
            {"5 Hull / 10 Turret", {false, false}, "5 Hull / 10 Turret"},
            {"All max", {true, false, false}, "<color=#00ff00ff>All max</color>"},
            {"All max", {false, true, true}, "All max"},
            {"5 Hull / 10 Turret", {true}, "<color=#00ff00ff>5 Hull</color> / 10 Turret"},
    };
    for (const auto& [text, met, colored] : cases) {
        EXPECT_EQ(UIBuildItem::ColorRequirements(text, met), colored) << text;
    }
}

TEST_F(UIBuildItemTest, TheIconComesFromTheResourcesOrIsReportedMissing) {
    const std::string icon = BuildShopGame::RowPath(1, BuildItemPaths::ICON);
    EXPECT_EQ(game.scene.automation.FindWidget<engine::Image>(icon).Sprite(),
              "PARTS_ICONS/TIGER/01 - Transmission");

    ExpectErrorLog("Icon missing. TIGER Engine");
    game.scene.headless.GetResources().Remove(
            UIPartIcon::IconPath(VehicleType::TIGER, 2, "Engine"));
    game.shop->SetVehicle(*game.vehicle);
    game.Step(2);
    EXPECT_EQ(game.scene.automation.FindWidget<engine::Image>(
                              BuildShopGame::RowPath(2, BuildItemPaths::ICON))
                      .Sprite(),
              "");
}

}  // namespace
}  // namespace tankyard
