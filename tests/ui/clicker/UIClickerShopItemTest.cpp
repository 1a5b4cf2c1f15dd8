/*
 * Checks the clicker row of the upgrade shop: which step it offers, what buying or a video reward
 * changes, and when it disappears. Open starts a game from a saved production and balance, opens
 * the shop so that the rows exist, and keeps a pointer to the row. The tests then act either
 * through the buttons or by calling the row's handlers directly, where a button is hidden or would
 * refuse the tap. Results are read from the money controller, the texts, the reported events and
 * the sounds. Open has to come first in every test, since the other helpers use the game it
 * creates.
 */
#include "ui/clicker/UIClickerShopItem.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PointerEvent.h"
#include "numbers/BigNumber.h"
#include "ui/clicker/ClickerGame.h"
#include "ui/clicker/ClickerPaths.h"
#include "ui/hub/HubPaths.h"
#include "ui/upgradeshop/UpgradeShopPaths.h"

namespace tankyard {
namespace {

using testing::ClickerGame;

using testing::ShopItemPath;

// Each path is the row's own path in the shop, a slash and the widget's path below the row.
const std::string BUY_BUTTON = ShopItemPath(ClickerShopItemPaths::BUY_BUTTON);
const std::string AD_BUTTON = ShopItemPath(ClickerShopItemPaths::AD_BUTTON);
const std::string INCREASE_TEXT = ShopItemPath(ClickerShopItemPaths::INCREASE_TEXT);
const std::string CURRENT_PRODUCTION_TEXT =
        ShopItemPath(ClickerShopItemPaths::CURRENT_PRODUCTION_TEXT);

// The clicker row in the upgrade shop, opened from its tab, in a new game whose save may set the
// clicker production and the cash.
class UIClickerShopItemTest : public ::testing::Test {
protected:
    // Without a clicker value the key is left out of the save, as in a new game. The default
    // balance of 100 billion covers every cash step these tests buy with it.
    ClickerGame& Open(const char* clicker = nullptr, const char* money = "100000000000") {
        std::map<std::string, std::string> saved{{"MONEY", money}};
        if (clicker != nullptr) {
            saved.emplace("CLICKER", clicker);
        }
        // This ends the previous game, so a reference returned by an earlier Open and the old row
        // pointer must not be used any more.
        game.reset();
        game.emplace(saved);
        game->OpenUpgradeShop();
        // The search runs after the shop has been opened, because that makes the rows. It includes
        // inactive objects, since a row past its last step is hidden and would not be found
        // otherwise.
        row = game->scene.headless.FindObjectOfType<UIClickerShopItem>(
                engine::IncludeInactive::Yes);
        return *game;
    }

    [[nodiscard]] std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : game->scene.attribution.Events()) {
            names.push_back(event.name);
        }
        return names;
    }

    [[nodiscard]] int Played(const std::string& sound) {
        return game->scene.headless.GetAudio().PlayCount(sound);
    }

    // Empty until Open is called, so Events and Played may only be used after it.
    std::optional<ClickerGame> game;
    // Points into the scene of the current game, which owns the row; each Open sets it anew.
    UIClickerShopItem* row = nullptr;
};

// What the row offers from a clicker production, as a new game and saved games have it.
TEST_F(UIClickerShopItemTest, OffersTheFirstRowOfTheTableAboveTheCurrentProduction) {
    // The percentage is the gain over the current production: from 800 to 2000 is 1200 more, or
    // +150%, and from 100 to 200 is +100%.
    const struct {
        const char* clicker;
        const char* current;
        const char* increase;
        // The buy button's price, or "video" for the ad button.
        const char* offer;
    } cases[] = {
            {"100", "Current production 100", "+100%", "1K"},
            {"800", "Current production 800", "+150%", "video"},
            {"2000", "Current production 2K", "+100%", "16K"},
            {"31250000", "Current production 31.25M", "+100%", "65.53M"},
            {"62500000", "Current production 62.5M", "+150%", "video"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicker);
        ClickerGame& game = Open(c.clicker);
        EXPECT_EQ(game.Read(CURRENT_PRODUCTION_TEXT), c.current);
        EXPECT_EQ(game.Read(INCREASE_TEXT), c.increase);
        // Making a std::string compares the characters; comparing the two pointers would not.
        const bool video = std::string(c.offer) == "video";
        EXPECT_EQ(game.IsShown(AD_BUTTON), video);
        EXPECT_EQ(game.IsShown(BUY_BUTTON), !video);
        if (!video) {
            EXPECT_EQ(game.Read(BUY_BUTTON), c.offer);
        }
    }
}

TEST_F(UIClickerShopItemTest, BuyingStepsAlongTheTableAndPaysItsPrice) {
    // The first three steps cost 1000, 2000 and 4000, so 7500 leaves 500. The exact balances also
    // rely on the test taking only a few 0.1 s frames, less than the second between production
    // ticks.
    ClickerGame& game = Open(nullptr, "7500");
    EXPECT_EQ(row->NextClickerPrice(), 1000);
    EXPECT_EQ(row->NextClickerProduction(), 200);

    game.Tap(BUY_BUTTON);
    EXPECT_EQ(game.scene.money->ClickerProduction(), 200);
    EXPECT_EQ(game.scene.money->UserMoney(), 6500);
    EXPECT_EQ(game.Read(CURRENT_PRODUCTION_TEXT), "Current production 200");
    EXPECT_EQ(game.Read(BUY_BUTTON), "2K");
    game.Tap(BUY_BUTTON);
    game.Tap(BUY_BUTTON);
    EXPECT_EQ(game.scene.money->ClickerProduction(), 800);
    EXPECT_EQ(game.scene.money->UserMoney(), 500);
    EXPECT_EQ(Events(), (std::vector<std::string>{"upgrade_clicker_1", "upgrade_clicker_2",
                                                  "upgrade_clicker_3"}));
    EXPECT_EQ(Played("BuyUpgradeSound"), 3);
    EXPECT_TRUE(game.IsShown(AD_BUTTON)) << "the fourth row is a video's";

    game.Tap(HubPaths::CLICKER_BUTTON);
    // The 500 left over plus one tap at the new production of 800.
    EXPECT_EQ(game.scene.money->UserMoney(), 1300) << "a tap of the clicker pays the new amount";
}

// The fault: the buy button follows the balance once a frame, so a tap that came after the cash
// ran short in the same frame still bought the step and overspent.
TEST_F(UIClickerShopItemTest, ATapWithTooLittleCashBuysNothing) {
    // Enough for the first step at 1000, but the 500 left do not cover the second at 2000.
    ClickerGame& game = Open(nullptr, "1500");
    const glm::vec2 button = game.automation.CenterOf(BUY_BUTTON);
    for (int tap = 0; tap < 2; ++tap) {
        // The events are queued by hand because Tap runs a frame for every tap, and both taps have
        // to arrive within the same frame.
        game.scene.headless.GetWorld().QueuePointerEvent(
                {.type = engine::PointerEventType::Down, .position = button});
        game.scene.headless.GetWorld().QueuePointerEvent(
                {.type = engine::PointerEventType::Up, .position = button});
    }
    game.StepSeconds(ClickerGame::FRAME_SECONDS);
    EXPECT_EQ(game.scene.money->ClickerProduction(), 200) << "two taps in one frame buy once";
    EXPECT_EQ(game.scene.money->UserMoney(), 500);

    game.scene.money->SetUserMoney(2500);
    game.StepSeconds(ClickerGame::FRAME_SECONDS);
    // The frame before this saw 2500 and left the button usable. The balance now drops to one
    // below the price of 2000 with no frame between, so the purchase itself has to refuse.
    game.scene.money->SetUserMoney(1999);
    game.automation.ClickButtonImmediately(BUY_BUTTON);
    EXPECT_EQ(game.scene.money->ClickerProduction(), 200);
    EXPECT_EQ(game.scene.money->UserMoney(), 1999);
    EXPECT_EQ(Events(), std::vector<std::string>{"upgrade_clicker_1"});
}

TEST_F(UIClickerShopItemTest, TheBuyButtonIsInteractableExactlyWhileTheCashCoversThePrice) {
    const struct {
        const char* money;
        bool interactable;
    } cases[] = {{"999", false}, {"1000", true}, {"1001", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        ClickerGame& game = Open(nullptr, c.money);
        // The state holds an optional value, so a widget that reports none fails in both
        // directions.
        EXPECT_EQ(game.automation.ReadState(BUY_BUTTON).interactable, c.interactable);
    }
}

TEST_F(UIClickerShopItemTest, AVideoStepIsGrantedOnceByTheRewardWithoutCash) {
    ClickerGame& game = Open("800", "100000");
    // Pressing the button alone grants nothing; the step comes with OnAdVideoSuccess, which the
    // test calls in place of a finished video.
    game.automation.ClickButtonImmediately(AD_BUTTON);
    EXPECT_EQ(game.scene.money->ClickerProduction(), 800) << "the row leaves the video to others";

    row->OnAdVideoSuccess();
    EXPECT_EQ(game.scene.money->ClickerProduction(), 2000);
    EXPECT_EQ(game.scene.money->UserMoney(), 100000);
    EXPECT_TRUE(game.IsShown(BUY_BUTTON));
    EXPECT_EQ(game.Read(BUY_BUTTON), "16K");

    // The next step now costs 16K and the balance of 100000 would cover it, so a lack of cash
    // cannot be what stops the second reward.
    row->OnAdVideoSuccess();
    EXPECT_EQ(game.scene.money->ClickerProduction(), 2000)
            << "a reward reported twice does not grant the cash step that follows";
    EXPECT_EQ(Events(), std::vector<std::string>{"ad_watched_clickerUpgrade"});
    EXPECT_EQ(Played("BuyUpgradeSound") + Played("BuyUpgradeCompleteSound"), 0)
            << "the video path is silent";
}

TEST_F(UIClickerShopItemTest, TheBuyPathNeverGrantsAVideoStep) {
    Open("800", "100000");
    // The handler is called directly because the buy button is hidden on a video step.
    row->OnBuyButtonClick();
    EXPECT_EQ(game->scene.money->ClickerProduction(), 800);
    EXPECT_EQ(game->scene.money->UserMoney(), 100000);
}

TEST_F(UIClickerShopItemTest, TheLastStepHidesTheRowForGood) {
    ClickerGame& game = Open("31250000");
    game.Tap(BUY_BUTTON);
    EXPECT_EQ(game.scene.money->ClickerProduction(), 62500000);
    EXPECT_EQ(Played("BuyUpgradeSound"), 1) << "a video step still follows";
    row->OnAdVideoSuccess();
    EXPECT_EQ(game.scene.money->ClickerProduction(), 156250000);
    EXPECT_TRUE(row->LastClickerBought());
    EXPECT_FALSE(game.IsShown(UpgradeShopPaths::CLICKER));
    // value() is needed: negating the optional itself would only ask whether it holds anything.
    EXPECT_FALSE(game.automation.ReadState(AD_BUTTON).interactable.value());

    // Leaving the shop and coming back refreshes every row.
    ASSERT_TRUE(game.automation.ClickToggle(HubPaths::BUILD_TAB));
    game.OpenUpgradeShop();
    EXPECT_FALSE(game.IsShown(UpgradeShopPaths::CLICKER));
}

TEST_F(UIClickerShopItemTest, ARowRestoredAtOrBeyondTheLastStepStaysHidden) {
    // The first value is exactly the production of the last step, the second lies above it and
    // matches no step, so the row has to compare by size and not look for an equal entry.
    for (const char* saved : {"156250000", "200000000"}) {
        SCOPED_TRACE(saved);
        ClickerGame& game = Open(saved);
        EXPECT_TRUE(row->LastClickerBought());
        EXPECT_FALSE(game.IsShown(UpgradeShopPaths::CLICKER));
        // With no step left, both getters answer 0 instead of reading past the table.
        EXPECT_EQ(row->NextClickerPrice(), 0);
        EXPECT_EQ(row->NextClickerProduction(), 0);
    }
}

}  // namespace
}  // namespace tankyard
