/*
 * Checks the clicker's widgets inside a whole running game: published paths lead to objects with
 * the right component, the shop row follows the upgrade shop's tabs, and the challenge window fits
 * the screen. Each test builds its own game and first brings up what it looks at, by opening the
 * shop or by letting game time pass. Widgets are reached by path, so a renamed object shows up as
 * a failed lookup.
 */
#include "ui/clicker/ClickerBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ScreenFit.h"
#include "ui/clicker/ClickerGame.h"
#include "ui/clicker/ClickerPaths.h"
#include "ui/clicker/UIClickerMiniGame.h"
#include "ui/clicker/UIClickerShopItem.h"
#include "ui/hub/HubPaths.h"
#include "ui/upgradeshop/UpgradeShopPaths.h"

namespace tankyard {
namespace {

using engine::GameObject;
using testing::ClickerGame;
using testing::ShopItemPath;

// Turns a component type into a yes-or-no function of one signature, so that rows for different
// widgets fit in one table.
template <typename T>
bool Holds(const GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

TEST(ClickerBuilder, EveryPublishedPathNamesTheWidgetItPromises) {
    const struct {
        std::string path;
        std::function<bool(const GameObject&)> holds;
    } paths[] = {
            {std::string(ClickerPaths::MINI_GAME), Holds<UIClickerMiniGame>},
            {std::string(ClickerPaths::CHALLENGE_WINDOW), Holds<engine::RectTransform>},
            {std::string(ClickerPaths::CLICKS_COUNTER), Holds<engine::Text>},
            {std::string(ClickerPaths::CLICKS_BAR), Holds<engine::ProgressBar>},
            {std::string(ClickerPaths::TIMER_TEXT), Holds<engine::Text>},
            {std::string(ClickerPaths::RESULT_BADGE), Holds<engine::Text>},
            {std::string(ClickerPaths::CHALLENGE_BUTTON), Holds<engine::Button>},
            {std::string(ClickerPaths::SKIP_BUTTON), Holds<engine::Button>},
            {std::string(UpgradeShopPaths::CLICKER), Holds<UIClickerShopItem>},
            {ShopItemPath(ClickerShopItemPaths::BUY_BUTTON), Holds<engine::Button>},
            {ShopItemPath(ClickerShopItemPaths::AD_BUTTON), Holds<engine::Button>},
            {ShopItemPath(ClickerShopItemPaths::INCREASE_TEXT), Holds<engine::Text>},
            {ShopItemPath(ClickerShopItemPaths::CURRENT_PRODUCTION_TEXT), Holds<engine::Text>},
    };
    ClickerGame game;
    game.OpenUpgradeShop();
    for (const auto& [path, holds] : paths) {
        const GameObject* object = game.scene.headless.Find(path);
        // Ends the test at a missing object, since the next line dereferences it. A wrong
        // component is only recorded, and the remaining paths are still checked.
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(holds(*object)) << path;
    }
}

TEST(ClickerBuilder, TheRowIsListedInTheUpgradeShopAndShowsWithItsTab) {
    ClickerGame game;
    game.OpenUpgradeShop();
    // Proves the row visible first, so that its absence after the tab click is the click's doing.
    EXPECT_TRUE(game.IsShown(UpgradeShopPaths::CLICKER));
    ASSERT_TRUE(game.automation.ClickToggle(HubPaths::BUILD_TAB));
    EXPECT_FALSE(game.IsShown(UpgradeShopPaths::CLICKER));
}

// Every widget of an open window lies on the screen, upright and turned.
TEST(ClickerBuilder, OpenWindowsFitAPortraitAndALandscapeScreen) {
    const struct {
        std::string_view window;
        std::function<void(ClickerGame&)> open;
    } windows[] = {
            {ClickerPaths::CHALLENGE_WINDOW,
             [](ClickerGame& game) {
                 // No click opens this window; it comes up as game time passes. That 300 seconds
                 // are enough is asserted below before anything is measured.
                 game.StepSeconds(300);
             }},
    };
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        for (const auto& [window, open] : windows) {
            SCOPED_TRACE(std::string(window) + " " + std::to_string(width) + "x" +
                         std::to_string(height));
            // The screen size is given at construction, so each pair of size and window gets a
            // game of its own.
            ClickerGame game({}, width, height);
            open(game);
            ASSERT_TRUE(game.IsShown(window));
            // Brings the layout up to date before the widgets' places are measured.
            game.scene.ui.EnsureLayout();
            testing::ExpectOnScreen(game.automation.Find(window), width, height);
        }
    }
}

}  // namespace
}  // namespace tankyard
