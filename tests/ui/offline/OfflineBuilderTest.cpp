/*
 * Checks the offline window as the builder leaves it in a loaded game scene. One test looks up the
 * published object paths and makes sure that each leads to an object with the expected component,
 * so that code and tests relying on a path find the right widget. The other opens the window on an
 * upright and a turned screen, folded and unfolded, and compares screen rectangles to find widgets
 * that are empty or stick out.
 */
#include "ui/offline/OfflineBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "effects/BinaryObject.h"
#include "effects/SimpleEmitObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/offline/AppPause.h"
#include "ui/offline/OfflineGame.h"
#include "ui/offline/OfflineLedgerText.h"
#include "ui/offline/OfflinePaths.h"
#include "ui/offline/UIOfflineLedger.h"

namespace tankyard {
namespace {

using engine::GameObject;
using engine::Rect;
using testing::LeftAgo;
using testing::OfflineGame;

// As a template it yields one plain function per component type, which the table below can store
// next to a path.
template <typename T>
bool Holds(const GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

// Within a hundredth of a pixel, which the layout's sums of fractions may miss by.
bool Inside(const Rect& inner, const Rect& outer) {
    // The slack applies to each edge by itself: on a screen 540 wide, a right edge at 540.005
    // passes and one at 540.02 does not.
    constexpr float SLACK = 0.01f;
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
           inner.x + inner.width <= outer.x + outer.width + SLACK &&
           inner.y + inner.height <= outer.y + outer.height + SLACK;
}

// The root is listed four times because four components share that object. Paths are held as
// strings, since the constants and the result of LedgerValue differ in type.
TEST(OfflineBuilderTest, EveryPublishedPathNamesTheWidgetItPromises) {
    const struct {
        std::string path;
        std::function<bool(const GameObject&)> holds;
    } paths[] = {
            {std::string(OfflinePaths::ROOT), Holds<UIOfflineEarnings>},
            {std::string(OfflinePaths::ROOT), Holds<AppPause>},
            {std::string(OfflinePaths::ROOT), Holds<UIOfflineLedger>},
            {std::string(OfflinePaths::ROOT), Holds<BinaryObject>},
            {std::string(OfflinePaths::AWAY_TIME_TEXT), Holds<engine::Text>},
            {std::string(OfflinePaths::EARNINGS_TEXT), Holds<engine::Text>},
            {std::string(OfflinePaths::TIME_LIMIT_TEXT), Holds<engine::Text>},
            {std::string(OfflinePaths::CASH_LIMIT_TEXT), Holds<engine::Text>},
            {std::string(OfflinePaths::LEDGER), Holds<engine::ScrollView>},
            {std::string(OfflinePaths::DETAILS_BUTTON), Holds<engine::Button>},
            {std::string(OfflinePaths::WATCH_AD_BUTTON), Holds<UIWatchAdButton>},
            {std::string(OfflinePaths::BUY_BUTTON), Holds<engine::Button>},
            {std::string(OfflinePaths::BUY_TEXT), Holds<engine::Text>},
            {std::string(OfflinePaths::CLOSE_BUTTON), Holds<engine::Button>},
            {std::string(OfflinePaths::CASH_EMITTER), Holds<SimpleEmitObject>},
            {std::string(OfflinePaths::CRYSTALS_SHORT_OK_BUTTON), Holds<engine::Button>},
            {std::string(OfflinePaths::CRYSTALS_SHORT_STORE_BUTTON), Holds<engine::Button>},
            {OfflinePaths::LedgerValue(OfflineLedgerText::CUT_OFF), Holds<engine::Text>},
    };
    // A new game has no time away, so the window is closed here; the paths have to resolve all the
    // same.
    OfflineGame game;
    for (const auto& [path, holds] : paths) {
        const GameObject* object = game.scene.headless.Find(path);
        // The assertion ends the test on a missing object, because the next line dereferences it.
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(holds(*object)) << path;
    }
    // The table names one ledger row as a sample; this loop covers the value text of every row the
    // ledger can show.
    for (const std::string& row : OfflineLedgerText::ROW_NAMES()) {
        EXPECT_NE(game.scene.headless.Find(OfflinePaths::LedgerValue(row)), nullptr) << row;
    }
}

// Everything the open window shows lies on the screen and on its panel, folded and unfolded,
// upright and turned; the ledger's rows lie in its list.
TEST(OfflineBuilderTest, TheOpenWindowFitsAPortraitAndALandscapeScreen) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        for (const bool unfolded : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) +
                         (unfolded ? " unfolded" : " folded"));
            // Five hours away make the window open at start. A new game for each combination means
            // that each begins folded.
            OfflineGame game(LeftAgo(std::chrono::hours(5)), width, height);
            if (unfolded) {
                ASSERT_TRUE(game.automation.ClickButton(OfflinePaths::DETAILS_BUTTON));
            }
            // Brings the layout up to date after the click, before any rectangle is read.
            game.scene.ui.EnsureLayout();
            const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
            const GameObject& panel =
                    *game.scene.headless.Find(std::string(OfflinePaths::WINDOW) + "/Panel");
            const Rect panelRect = panel.GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_TRUE(Inside(panelRect, screen));
            const GameObject& ledger = *game.scene.headless.Find(OfflinePaths::LEDGER);
            const Rect ledgerRect = ledger.GetComponent<engine::RectTransform>()->ScreenRect();
            // Walking the direct children first, and their subtrees second, lets the check below
            // tell by the child's address whether a widget belongs to the ledger.
            for (std::size_t index = 0; index < panel.ChildCount(); ++index) {
                const GameObject& child = panel.GetChild(index);
                for (const auto* widget : child.GetComponentsInChildren<engine::RectTransform>()) {
                    const Rect rect = widget->ScreenRect();
                    const std::string& name = widget->GetGameObject().Name();
                    // A rectangle without area could lie inside the panel and pass the next check
                    // although nothing of it can be seen.
                    EXPECT_GT(rect.width * rect.height, 0.0f) << name;
                    EXPECT_TRUE(Inside(rect, panelRect)) << name;
                    // The list itself and its "Content" object are left out. Content holds the
                    // rows of a scroll view and is not bound to the size of the visible list.
                    if (&child == &ledger &&
                        widget != ledger.GetComponent<engine::RectTransform>() &&
                        widget->GetGameObject().Name() != "Content") {
                        EXPECT_TRUE(Inside(rect, ledgerRect)) << name << " in the list";
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tankyard
