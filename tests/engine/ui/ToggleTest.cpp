/*
 * Checks that toggles in a group exclude one another, and that a toggle alone simply flips. The
 * fixture builds three toggles in one group and records each notification as text, so tests can
 * compare both the toggles that are on and the order in which handlers were told. Toggles are
 * changed by simulated clicks through the automation, found by their path under the canvas, or
 * directly from code.
 */
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tankyard::engine {
namespace {

using test::UiTestScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Three tabs side by side in one group, each with a checkmark image; "Build" starts on.
class ToggleGroupTest : public ::testing::Test {
protected:
    ToggleGroupTest() : group_(scene_.Canvas().AddComponent<ToggleGroup>()) {
        float x = 0.0f;
        for (const char* name : {"Build", "Upgrade", "Prestige"}) {
            GameObject& tab = UiTestScene::Widget(scene_.Canvas(), name, {x, 0, 100, 50});
            tab.AddComponent<Image>();
            auto& toggle = tab.AddComponent<Toggle>();
            toggle.SetCheckmark(
                    &UiTestScene::Widget(tab, "Checkmark", {0, 0, 20, 20}).AddComponent<Image>());
            // Set before the handler is subscribed and without notifying, so the recorded changes
            // start empty. The name is made a std::string because comparing two char pointers
            // would compare addresses.
            toggle.SetIsOnWithoutNotify(std::string(name) == "Build");
            toggle.SetGroup(&group_);
            // The name is captured as a pointer, which stays valid after the loop because it
            // points to a string literal.
            handlers_.push_back(toggle.onValueChanged.Subscribe([this, name](bool on) {
                changes_.push_back(std::string(name) + (on ? " on" : " off"));
            }));
            x += 100.0f;
        }
    }

    Toggle& Tab(const char* name) {
        return scene_.Automation().FindWidget<Toggle>(std::string("Canvas/") + name);
    }
    std::vector<std::string> On() {
        std::vector<std::string> names;
        for (const Toggle* toggle : group_.ActiveToggles()) {
            names.push_back(toggle->GetGameObject().Name());
        }
        return names;
    }

    // Must be declared before group_, which is initialised from this scene's canvas.
    UiTestScene scene_;
    ToggleGroup& group_;
    std::vector<std::string> changes_;
    // Declared last and so destroyed first, while the list the handlers append to and the scene
    // with the toggles still exist.
    std::vector<Subscription> handlers_;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffAndShowsTheCheckmarks) {
    EXPECT_TRUE(scene_.Automation().ClickToggle("Canvas/Upgrade"));

    EXPECT_THAT(On(), ElementsAre("Upgrade"));
    // ElementsAre also checks the order: the old toggle reports off before the new one reports on.
    EXPECT_THAT(changes_, ElementsAre("Build off", "Upgrade on"));
    EXPECT_FALSE(Tab("Build").Checkmark()->IsEnabled());
    EXPECT_TRUE(Tab("Upgrade").Checkmark()->IsEnabled());

    // Setting a toggle from code switches the others off just as a click does.
    Tab("Prestige").SetIsOn(true);
    EXPECT_THAT(On(), ElementsAre("Prestige"));
}

TEST_F(ToggleGroupTest, TheLastToggleOnStaysOnUnlessTheGroupAllowsSwitchingOff) {
    // The click returns false because Build stays on; below, once switching off is allowed, the
    // same click returns true.
    EXPECT_FALSE(scene_.Automation().ClickToggle("Canvas/Build"));
    Tab("Build").SetIsOn(false);
    EXPECT_THAT(On(), ElementsAre("Build"));
    // Refused attempts, by click or from code, notify nobody.
    EXPECT_THAT(changes_, IsEmpty());

    group_.SetAllowSwitchOff(true);
    EXPECT_TRUE(scene_.Automation().ClickToggle("Canvas/Build"));
    EXPECT_THAT(On(), IsEmpty());

    group_.SetAllowSwitchOff(false);
    Tab("Upgrade").SetIsOn(true);
    // Clears the group even though switching off is forbidden again, and the last check makes sure
    // that setting is still as it was.
    group_.SetAllTogglesOff();
    EXPECT_THAT(On(), IsEmpty());
    EXPECT_FALSE(group_.AllowSwitchOff());
}

TEST_F(ToggleGroupTest, ADestroyedToggleLeavesTheGroup) {
    scene_.World().GetWorld().Destroy(scene_.Automation().Find("Canvas/Build"));
    scene_.World().Step();

    // Build was on when it was destroyed. If the group still held it, turning Upgrade on or
    // listing the active toggles would reach a dead object.
    Tab("Upgrade").SetIsOn(true);
    EXPECT_THAT(On(), ElementsAre("Upgrade"));
}

TEST(ToggleTest, WithoutAGroupAClickFlipsIt) {
    UiTestScene scene;
    GameObject& object = UiTestScene::Widget(scene.Canvas(), "Music", {0, 0, 100, 50});
    object.AddComponent<Image>();
    auto& toggle = object.AddComponent<Toggle>();
    std::vector<bool> changes;
    const Subscription handler =
            toggle.onValueChanged.Subscribe([&changes](bool on) { changes.push_back(on); });

    scene.Automation().ClickToggle("Canvas/Music");
    scene.Automation().ClickToggle("Canvas/Music");
    // Turns the toggle on without an entry in the changes, so those hold just the two clicks: on,
    // then off.
    toggle.SetIsOnWithoutNotify(true);

    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_TRUE(toggle.IsOn());
}

}  // namespace
}  // namespace tankyard::engine
