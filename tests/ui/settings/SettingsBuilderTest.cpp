/*
 * Checks the settings window as built into a game scene: the published paths lead to objects with
 * the expected components, and the open window fits the screen either way up. Both tests work on
 * the whole scene, so a path that breaks through a change elsewhere in the hierarchy is caught
 * too.
 */
#include "ui/settings/SettingsBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "support/ScreenFit.h"
#include "ui/settings/ResetButton.h"
#include "ui/settings/SettingsPaths.h"
#include "ui/settings/UISettings.h"

namespace tankyard {
namespace {

using engine::GameObject;
using testing::GameSceneWorld;

class SettingsBuilderTest : public ::testing::Test {
protected:
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
};

// Turns a component type into a plain predicate, so that checks for different types can sit in one
// table.
template <typename T>
bool Holds(const GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

TEST_F(SettingsBuilderTest, EveryPublishedPathNamesTheWidgetItPromises) {
    const struct {
        std::string_view path;
        std::function<bool(const GameObject&)> holds;
    } paths[] = {
            {SettingsPaths::OPEN_BUTTON, Holds<engine::Button>},
            {SettingsPaths::WINDOW, Holds<UISettings>},
            {SettingsPaths::MUSIC_TOGGLE, Holds<engine::Toggle>},
            {SettingsPaths::SOUND_TOGGLE, Holds<engine::Toggle>},
            {SettingsPaths::MUSIC_ON, Holds<engine::Text>},
            {SettingsPaths::MUSIC_OFF, Holds<engine::Text>},
            {SettingsPaths::SOUND_ON, Holds<engine::Text>},
            {SettingsPaths::SOUND_OFF, Holds<engine::Text>},
            {SettingsPaths::CLOSE_BUTTON, Holds<engine::Button>},
            {SettingsPaths::RESET_BUTTON, Holds<engine::Button>},
            {SettingsPaths::RESET_CONFIRM_BUTTON, Holds<ResetButton>},
            {SettingsPaths::RESET_CANCEL_BUTTON, Holds<engine::Button>},
    };
    GameSceneWorld game(store, backup);
    for (const auto& [path, holds] : paths) {
        const GameObject* object = game.headless.Find(path);
        // Must be an ASSERT, since the next line dereferences the object. It ends the test at the
        // first path that isn't found, while a wrong component is only noted and the loop goes on.
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(holds(*object)) << path;
    }
}

TEST_F(SettingsBuilderTest, OpenWindowFitsAPortraitAndALandscapeScreen) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The screen size is given when the scene is built, so each size needs a scene of its own.
        GameSceneWorld game(store, backup, width, height);
        ASSERT_TRUE(game.automation.ClickButton(SettingsPaths::OPEN_BUTTON));
        game.headless.Step();
        // The layout has to be up to date before positions are measured, and opening the window
        // has just changed what is shown.
        game.ui.EnsureLayout();
        testing::ExpectOnScreen(game.automation.Find(SettingsPaths::WINDOW), width, height,
                                testing::EmptyWidgets::Refused);
    }
}

}  // namespace
}  // namespace tankyard
