/*
 * Checks the boost window as it is built into the game scene: that the published paths lead to
 * widgets of the expected kind, that it opens and closes, and that it fits the screen. The tests
 * look widgets up by path in a BoostsGame, which builds the whole scene, so a renamed or moved
 * object shows up here as a path that finds nothing. Each layout is tried in a scene of its own,
 * because the screen size is given when the scene is built.
 */
#include "ui/boosts/BoostsBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ScreenFit.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/boosts/BoostsGame.h"
#include "ui/boosts/BoostsPaths.h"
#include "ui/boosts/UIBoostButton.h"
#include "ui/boosts/UIBoostIconSelector.h"
#include "ui/boosts/UIProductionBoost.h"
#include "ui/cashshop/UIOpenCrystalStoreButton.h"

namespace tankyard {
namespace {

using engine::GameObject;
using testing::BoostButtonPath;
using testing::BoostsGame;

// Each instance is a plain function of the same signature, so checks for different component types
// can sit in one table.
template <typename T>
bool Holds(const GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

TEST(BoostsBuilder, EveryPublishedPathNamesTheWidgetItPromises) {
    // Paths are copied into strings because those of the boost buttons are put together at run
    // time and would not outlive a view.
    std::vector<std::pair<std::string, std::function<bool(const GameObject&)>>> paths = {
            {std::string(BoostsPaths::OPEN_BUTTON), Holds<engine::Button>},
            {std::string(BoostsPaths::GIVEAWAY_SIGN), Holds<engine::RectTransform>},
            {std::string(BoostsPaths::PANEL), Holds<UIProductionBoost>},
            {std::string(BoostsPaths::WINDOW), Holds<engine::RectTransform>},
            {std::string(BoostsPaths::TIME_LEFT_TEXT), Holds<engine::Text>},
            {std::string(BoostsPaths::TIME_LEFT_BAR), Holds<engine::ProgressBar>},
            {std::string(BoostsPaths::FREE_BOOST_DESCRIPTION), Holds<engine::Text>},
            {std::string(BoostsPaths::GIVEAWAY_BUTTON), Holds<engine::Button>},
            {std::string(BoostsPaths::WATCH_AD_BUTTON), Holds<UIWatchAdButton>},
            {std::string(BoostsPaths::ICON_SOURCE), Holds<engine::Image>},
            {std::string(BoostsPaths::CRYSTALS_SHORT), Holds<engine::RectTransform>},
            {std::string(BoostsPaths::CRYSTALS_SHORT_OK_BUTTON), Holds<engine::Button>},
            {std::string(BoostsPaths::CRYSTALS_SHORT_STORE_BUTTON),
             Holds<UIOpenCrystalStoreButton>},
            {std::string(BoostsPaths::CLOSE_BUTTON), Holds<engine::Button>},
    };
    // The paths below a button are relative, so the same twelve checks are repeated under each
    // entry of BOOST_BUTTONS, the first being for the button itself.
    for (std::size_t button = 0; button < BoostsPaths::BOOST_BUTTONS.size(); ++button) {
        const auto below = [button](std::string_view path) {
            return BoostButtonPath(button, path);
        };
        paths.insert(paths.end(),
                     {
                             {BoostButtonPath(button), Holds<UIBoostButton>},
                             {below(BoostButtonPaths::ICONS), Holds<UIBoostIconSelector>},
                             {below(BoostButtonPaths::COUNT), Holds<engine::RectTransform>},
                             {below(BoostButtonPaths::COUNT_TEXT), Holds<engine::Text>},
                             {below(BoostButtonPaths::MULTIPLIER_TEXT), Holds<engine::Text>},
                             {below(BoostButtonPaths::DURATION_TEXT), Holds<engine::Text>},
                             {below(BoostButtonPaths::USE_BUTTON), Holds<engine::Button>},
                             {below(BoostButtonPaths::BUY_BUTTON), Holds<engine::Button>},
                             {below(BoostButtonPaths::TIME_LEFT_TEXT), Holds<engine::Text>},
                             {below(BoostButtonPaths::TIME_LEFT_BAR), Holds<engine::ProgressBar>},
                             {below(BoostButtonPaths::USABLE_LOOK), Holds<engine::Image>},
                             {below(BoostButtonPaths::UNUSABLE_LOOK), Holds<engine::Image>},
                     });
    }
    // The window is never opened here: the lookup must find objects that are still hidden, and a
    // path is right or wrong whatever is shown.
    BoostsGame game;
    for (const auto& [path, holds] : paths) {
        const GameObject* object = game.scene.headless.Find(path);
        // Stops the test at the first path that finds nothing, since the next line dereferences
        // the object.
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(holds(*object)) << path;
    }
}

TEST(BoostsBuilder, TheWindowOpensFromTheHubAndCloses) {
    BoostsGame game;
    // The window starts hidden, so the check after OpenPanel shows that the tap opened it.
    EXPECT_FALSE(game.IsShown(BoostsPaths::WINDOW));
    game.OpenPanel();
    EXPECT_TRUE(game.IsShown(BoostButtonPath(0)));
    game.Tap(BoostsPaths::CLOSE_BUTTON);
    EXPECT_FALSE(game.IsShown(BoostsPaths::WINDOW));
    // The panel and the window are separate objects: closing hides the window alone, and the
    // component on the panel stays active.
    EXPECT_TRUE(game.IsShown(BoostsPaths::PANEL)) << "the giveaway sign still follows the clock";
}

// Every widget of the open window lies on the screen, upright and turned, the notice of short
// crystals and the hub button's sign included.
TEST(BoostsBuilder, TheOpenWindowFitsAPortraitAndALandscapeScreen) {
    // The same two lengths swapped, so a widget placed for one orientation only runs off the
    // screen in the other.
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        BoostsGame game({}, width, height);
        // Opened directly: where the shop panel lies over the hub is the landscape layout's
        // business.
        game.Panel().OpenBoostWindow();
        // A direct call runs no frame, unlike a tap, so one is stepped before the window is used.
        game.Step();
        // The empty save holds too few crystals for the boost at index 3, so trying to buy it
        // brings up the notice, which is then measured with the rest.
        game.Tap(BoostButtonPath(3, BoostButtonPaths::BUY_BUTTON));
        ASSERT_TRUE(game.IsShown(BoostsPaths::CRYSTALS_SHORT));
        // The notice has only just appeared, so the layout is brought up to date before positions
        // are measured.
        game.scene.ui.EnsureLayout();
        for (const std::string_view root : {BoostsPaths::WINDOW, BoostsPaths::OPEN_BUTTON}) {
            testing::ExpectOnScreen(game.automation.Find(root), width, height);
        }
    }
}

}  // namespace
}  // namespace tankyard
