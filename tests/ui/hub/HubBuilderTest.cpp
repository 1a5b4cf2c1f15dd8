/*
 * Checks the hub as its builder lays it out: the published paths lead to the right kinds of
 * widgets, and nothing leaves the screen or covers another widget in either orientation. The first
 * two tests load the whole game scene on an in-memory save, while the last builds the hub alone
 * and expects a message that names the missing builder.
 */
#include "ui/hub/HubBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/HeadlessWorld.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "support/ErrorLog.h"
#include "support/ScreenFit.h"
#include "ui/common/Widgets.h"
#include "ui/hub/HubPaths.h"
#include "ui/hub/UIController.h"

namespace tankyard {
namespace {

using engine::GameObject;
using engine::Rect;
using testing::GameSceneWorld;

// The store and the backup outlive the games, which are locals of the tests and use them by
// reference. The two screen sizes of the layout test share them in turn.
class HubBuilderTest : public ::testing::Test {
protected:
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
};

// As a template it gives the path table one ready check per component type.
template <typename T>
bool Holds(const GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

TEST_F(HubBuilderTest, EveryPublishedPathNamesTheWidgetItPromises) {
    const struct {
        std::string_view path;
        std::function<bool(const GameObject&)> holds;
    } paths[] = {
            {HubPaths::HUB, Holds<UIController>},
            {HubPaths::CASH_TEXT, Holds<engine::Text>},
            {HubPaths::CRYSTALS_TEXT, Holds<engine::Text>},
            {HubPaths::PROGRESS_TEXT, Holds<engine::Text>},
            {HubPaths::PRODUCTION_TEXT, Holds<engine::Text>},
            {HubPaths::CLICKER_BUTTON, Holds<engine::Button>},
    };
    GameSceneWorld game(store, backup);
    for (const auto& [path, holds] : paths) {
        const GameObject* object = game.headless.Find(path);
        // ASSERT ends the test at a path that finds nothing, because the check after it
        // dereferences the object.
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(holds(*object)) << path;
    }
}

// Widgets that only share an edge do not overlap: spans of 0 to 100 and 100 to 200 have a common
// width of 0. Both sizes must be positive for an area to be covered.
bool Overlap(const Rect& a, const Rect& b) {
    const Rect common = a.Intersect(b);
    return common.width > 0 && common.height > 0;
}

// Every widget of the hub lies on the screen. The texts laid over the top bar stay inside it,
// and no two of the hub's widgets cover each other, upright and turned.
TEST_F(HubBuilderTest, HubFitsAPortraitAndALandscapeScreen) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GameSceneWorld game(store, backup, width, height);
        // The test steps no frame of its own, so the layout is brought up to date before screen
        // rectangles are read.
        game.ui.EnsureLayout();
        const GameObject& hub = game.automation.Find(HubPaths::HUB);
        testing::ExpectOnScreen(hub, width, height, testing::EmptyWidgets::Refused);

        const Rect bar = hub.Find("TopBar")->GetComponent<engine::RectTransform>()->ScreenRect();
        std::vector<std::pair<std::string, Rect>> placed;
        for (std::size_t index = 0; index < hub.ChildCount(); ++index) {
            const GameObject& child = hub.GetChild(index);
            // The bar is left out of the pairs, since the texts are meant to lie on it and would
            // all count as covering it.
            if (child.Name() == "TopBar") {
                continue;
            }
            const Rect rect = child.GetComponent<engine::RectTransform>()->ScreenRect();
            if (Overlap(rect, bar)) {
                // The common part equals the widget only when the whole widget lies within the
                // bar. Widgets that do not touch the bar are not held to this.
                EXPECT_EQ(rect.Intersect(bar), rect) << child.Name() << " sticks out of the bar";
            }
            for (const auto& [otherName, other] : placed) {
                EXPECT_FALSE(Overlap(rect, other)) << child.Name() << " covers " << otherName;
            }
            // Added only after the comparison, so a widget never meets itself and each pair is
            // compared once.
            placed.emplace_back(child.Name(), rect);
        }
    }
}

// The hub reads the currencies and the build progress from the game manager; a scene that
// forgets it is a mistake of whoever composes the scene, and says how to fix it.
TEST(HubBuilderWiringTest, AHubWithoutTheGameManagerStopsNamingTheMissingBuilder) {
    const auto loadHubAlone = [](engine::HeadlessWorld& world) {
        world.LoadStartupScene("HubAlone",
                               [](engine::Scene& scene) { BuildHub(BuildCanvas(scene)); });
        world.Step();
    };
#ifdef NDEBUG
    engine::HeadlessWorld world;
    loadHubAlone(world);
    ExpectErrorLog(
            "is missing a MoneyController in the loaded scenes: build the game manager with "
            "BuildGameManager");
#else
    // Without NDEBUG the process is expected to end, so the world is created inside the statement
    // that the death test runs in a child process.
    EXPECT_DEATH(
            {
                engine::HeadlessWorld world;
                loadHubAlone(world);
            },
            "is missing a MoneyController in the loaded scenes: build the game manager with "
            "BuildGameManager");
#endif
}

}  // namespace
}  // namespace tankyard
