/*
 * Checks the time warp windows as built into a game scene: the published paths lead to the
 * expected widgets, the hub button opens the warp window and the close button hides it, and the
 * open windows fit the screen either way up. TimeWarpGame supplies the scene with its taps and
 * visibility checks. Paths of the buy offers are put together by BuyOfferPath from an offer's
 * index and, for its inner widgets, a relative path.
 */
#include "ui/timewarp/TimeWarpBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ScreenFit.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/cashshop/UIOpenCrystalStoreButton.h"
#include "ui/timewarp/TimeWarpGame.h"
#include "ui/timewarp/TimeWarpPaths.h"
#include "ui/timewarp/UIBuyTimeWarpButton.h"
#include "ui/timewarp/UITimeWarp.h"
#include "ui/timewarp/UITimeWarpFreeWindow.h"
#include "ui/timewarp/UITimeWarpPaidWindow.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {
namespace {

using engine::GameObject;
using testing::BuyOfferPath;
using testing::TimeWarpGame;

template <typename T>
bool Holds(const GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

TEST(TimeWarpBuilder, EveryPublishedPathNamesTheWidgetItPromises) {
    // The paths are held as std::string, so the fixed constants and the ones put together for each
    // offer fit in one list. It isn't const because the offers are added below.
    std::vector<std::pair<std::string, std::function<bool(const GameObject&)>>> paths = {
            {std::string(TimeWarpPaths::OPEN_BUTTON), Holds<engine::Button>},
            {std::string(TimeWarpPaths::GIVEAWAY_SIGN), Holds<engine::RectTransform>},
            {std::string(TimeWarpPaths::TIME_WARP), Holds<UITimeWarp>},
            {std::string(TimeWarpPaths::WINDOW), Holds<engine::RectTransform>},
            {std::string(TimeWarpPaths::FREE_OFFER), Holds<UITimeWarpFreeWindow>},
            {std::string(TimeWarpPaths::FREE_EARNINGS_TEXT), Holds<engine::Text>},
            {std::string(TimeWarpPaths::FREE_ACTIVATE_BUTTON), Holds<engine::Button>},
            {std::string(TimeWarpPaths::VIDEO_OFFER), Holds<UITimeWarpPaidWindow>},
            {std::string(TimeWarpPaths::VIDEO_EARNINGS_TEXT), Holds<engine::Text>},
            {std::string(TimeWarpPaths::VIDEO_WATCH_BUTTON), Holds<UIWatchAdButton>},
            {std::string(TimeWarpPaths::CRYSTALS_SHORT), Holds<engine::RectTransform>},
            {std::string(TimeWarpPaths::CRYSTALS_SHORT_OK_BUTTON), Holds<engine::Button>},
            {std::string(TimeWarpPaths::CRYSTALS_SHORT_STORE_BUTTON),
             Holds<UIOpenCrystalStoreButton>},
            {std::string(TimeWarpPaths::CLOSE_BUTTON), Holds<engine::Button>},
            {std::string(TimeWarpPaths::RECEIVE), Holds<UITimeWarpReceiveWindow>},
            {std::string(TimeWarpPaths::RECEIVE_WINDOW), Holds<engine::RectTransform>},
            {std::string(TimeWarpPaths::RECEIVE_TIME_WARP_TEXT), Holds<engine::Text>},
            {std::string(TimeWarpPaths::RECEIVE_EARNINGS_TEXT), Holds<engine::Text>},
            {std::string(TimeWarpPaths::RECEIVE_CLOSE_BUTTON), Holds<engine::Button>},
    };
    // Follows the size of BUY_OFFERS, so an offer added there is checked without a change here:
    // four paths each, the offer itself and its three inner widgets.
    for (std::size_t offer = 0; offer < TimeWarpPaths::BUY_OFFERS.size(); ++offer) {
        paths.insert(
                paths.end(),
                {
                        {BuyOfferPath(offer), Holds<UIBuyTimeWarpButton>},
                        {BuyOfferPath(offer, BuyTimeWarpPaths::DURATION_TEXT), Holds<engine::Text>},
                        {BuyOfferPath(offer, BuyTimeWarpPaths::RECEIVE_TEXT), Holds<engine::Text>},
                        {BuyOfferPath(offer, BuyTimeWarpPaths::BUY_BUTTON), Holds<engine::Button>},
                });
    }
    TimeWarpGame game;
    for (const auto& [path, holds] : paths) {
        const GameObject* object = game.scene.headless.Find(path);
        // Stops the test at a missing object, which the next line would otherwise dereference.
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(holds(*object)) << path;
    }
}

TEST(TimeWarpBuilder, TheWindowOpensFromTheHubAndCloses) {
    TimeWarpGame game;
    // The window must start hidden, or the later check that closing hides it would say less.
    EXPECT_FALSE(game.IsShown(TimeWarpPaths::WINDOW));
    game.OpenWindow();
    EXPECT_TRUE(game.IsShown(TimeWarpPaths::FREE_OFFER));
    // Closing hides only WINDOW. The TIME_WARP object around it must stay active, as the last
    // check shows, so don't make the close button switch that one off.
    game.Tap(TimeWarpPaths::CLOSE_BUTTON);
    EXPECT_FALSE(game.IsShown(TimeWarpPaths::WINDOW));
    EXPECT_TRUE(game.IsShown(TimeWarpPaths::TIME_WARP)) << "the free warp's sign still follows";
}

// Every widget of the open windows lies on the screen, upright and turned: the warp window with
// its notice of short crystals, the receive window and the hub button with its sign.
TEST(TimeWarpBuilder, TheOpenWindowsFitAPortraitAndALandscapeScreen) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TimeWarpGame game({}, width, height);
        // Opened directly: where the shop panel lies over the hub is the landscape layout's
        // business.
        game.TimeWarp().OpenTimeWarpWindow();
        game.Step();
        // This game is given no crystals by the test, so tapping the buy button of the third offer
        // brings up the notice of short crystals. The assert makes sure the notice is really open,
        // as the fit check would otherwise not cover it.
        game.Tap(BuyOfferPath(2, BuyTimeWarpPaths::BUY_BUTTON));
        ASSERT_TRUE(game.IsShown(TimeWarpPaths::CRYSTALS_SHORT));
        // The receive window is shown directly, without a warp being used, and with a nine-digit
        // sum so that its text is a long one.
        game.Receive().Show(43200, BigNumber(123456789));
        // Comes after the last change to what is shown, so that the positions measured below
        // belong to the windows as they now stand.
        game.scene.ui.EnsureLayout();
        // The hub button is checked as a root of its own, next to the two windows, which brings in
        // its sign.
        for (const std::string_view root :
             {TimeWarpPaths::WINDOW, TimeWarpPaths::RECEIVE_WINDOW, TimeWarpPaths::OPEN_BUTTON}) {
            testing::ExpectOnScreen(game.automation.Find(root), width, height);
        }
    }
}

}  // namespace
}  // namespace tankyard
