/*
 * Checks that the settings window and the audio manager stay in step in both directions. Load
 * builds a small world by hand: an audio object with its manager, then a window wired to the
 * manager and to two toggles. A click goes from the toggle through the window to the manager's
 * switch, while a switch changed elsewhere reaches the window with the next frame. The last tests
 * destroy the window, alone or with its toggles, and check that the manager's switch is left
 * alone.
 */
#include "ui/settings/UISettings.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/HeadlessWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "services/AudioManager.h"

namespace tankyard {
namespace {

using engine::GameObject;
using engine::Toggle;

// An audio manager with one track and one effect, and a settings window with a music and a sound
// toggle, each holding its "On" and "Off" objects.
class UISettingsTest : public ::testing::Test {
protected:
    // Builds the scene and runs one frame, so a test starts with the window already showing the
    // switches. Call it first in a test: until then manager_ is null and the paths lead nowhere.
    void Load(const std::function<void(AudioManager&)>& loadSave = nullptr) {
        world_.LoadStartupScene("Startup", [&](engine::Scene& scene) {
            GameObject& audio = scene.CreateRoot("Audio");
            manager_ = &audio.AddComponent<AudioManager>();
            manager_->SetMusic({AddSource(audio, "HubMusic")});
            manager_->SetSounds({AddSource(audio, "BuyUpgradeSound")});
            // loadSave runs before the window exists, as a save loaded at startup would, so the
            // window has to pick the switches up by itself. With the default nullptr the function
            // is empty and is skipped, since calling it would throw.
            if (loadSave) {
                loadSave(*manager_);
            }

            GameObject& window = scene.CreateRoot("Settings");
            window.AddComponent<engine::RectTransform>().SetSizeDelta({540, 960});
            auto& settings = window.AddComponent<UISettings>();
            settings.SetAudioManager(manager_);
            auto [musicToggle, musicOn, musicOff] = AddToggle(window, "Music", 100);
            settings.SetMusicToggle(musicToggle);
            settings.SetMusicOnRoot(musicOn);
            settings.SetMusicOffRoot(musicOff);
            auto [soundToggle, soundOn, soundOff] = AddToggle(window, "Sound", -100);
            settings.SetSoundToggle(soundToggle);
            settings.SetSoundOnRoot(soundOn);
            settings.SetSoundOffRoot(soundOff);
        });
        world_.Step();
    }

    static engine::AudioSource* AddSource(GameObject& parent, const std::string& name) {
        auto& source = parent.CreateChild(name).AddComponent<engine::AudioSource>();
        source.SetClipName(name);
        return &source;
    }

    struct ToggleParts {
        Toggle* toggle;
        GameObject* onRoot;
        GameObject* offRoot;
    };

    static ToggleParts AddToggle(GameObject& window, const std::string& name, float y) {
        GameObject& object = window.CreateChild(name);
        object.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, y});
        object.AddComponent<engine::Image>();
        // The values in a braced list are evaluated from left to right, so the toggle is added
        // first, then the "On" child, then "Off", in the order of ToggleParts' fields.
        return {&object.AddComponent<Toggle>(), &object.CreateChild("On"),
                &object.CreateChild("Off")};
    }

    // Which of a switch's two objects the window shows: "On", "Off", or "both"/"none" when broken.
    std::string Shown(const std::string& toggle) {
        // Both objects are read, because looking at one alone would miss a window that shows both
        // or neither.
        const bool on = world_.Find("Settings/" + toggle + "/On")->ActiveSelf();
        const bool off = world_.Find("Settings/" + toggle + "/Off")->ActiveSelf();
        return on && off ? "both" : on ? "On" : off ? "Off" : "none";
    }

    Toggle& ToggleAt(const std::string& toggle) {
        return automation_.FindWidget<Toggle>("Settings/" + toggle);
    }

    // The order matters: ui_ is built from world_, and automation_ from both.
    engine::HeadlessWorld world_;
    engine::UiSystem ui_{world_.GetWorld()};
    engine::UiAutomation automation_{world_, ui_};
    AudioManager* manager_ = nullptr;
};

TEST_F(UISettingsTest, ClickingAToggleFlipsItsSwitchAndTheWindowShowsIt) {
    Load();
    const struct {
        const char* toggle;
        std::function<bool(const AudioManager&)> isOn;
    } cases[] = {
            {"Music",
             [](const AudioManager& m) {
                 return m.IsMusicOn();
             }},
            {"Sound",
             [](const AudioManager& m) {
                 return m.IsSoundOn();
             }},
    };
    for (const auto& c : cases) {
        // Both switches start on. When the Sound row begins, Music has been flipped twice, and
        // Sound must still show "On".
        EXPECT_EQ(Shown(c.toggle), "On") << c.toggle;

        ASSERT_TRUE(automation_.ClickToggle(std::string("Settings/") + c.toggle)) << c.toggle;
        EXPECT_FALSE(c.isOn(*manager_)) << c.toggle;
        EXPECT_EQ(Shown(c.toggle), "Off") << c.toggle;

        ASSERT_TRUE(automation_.ClickToggle(std::string("Settings/") + c.toggle)) << c.toggle;
        EXPECT_TRUE(c.isOn(*manager_)) << c.toggle;
        EXPECT_EQ(Shown(c.toggle), "On") << c.toggle;
    }
}

TEST_F(UISettingsTest, SwitchesLoadedFromASaveShowFromTheFirstFrame) {
    Load([](AudioManager& manager) {
        manager.SetIsMusicOn(false);
        manager.SetIsSoundOn(false);
    });

    EXPECT_EQ(Shown("Music"), "Off");
    EXPECT_EQ(Shown("Sound"), "Off");
    // The toggles must agree with the switches as well as the visible objects; a toggle left on
    // would make the first click turn it off instead of on.
    EXPECT_FALSE(ToggleAt("Music").IsOn());
    EXPECT_FALSE(ToggleAt("Sound").IsOn());
}

TEST_F(UISettingsTest, ASwitchChangedElsewhereShowsInTheNextFrameAndTheNextClickFlipsIt) {
    Load();

    manager_->SetIsMusicOn(false);
    // The window looks at the manager once a frame, so the old state is still showing here.
    EXPECT_EQ(Shown("Music"), "On") << "not before the next frame";
    world_.Step();
    EXPECT_EQ(Shown("Music"), "Off");

    // The toggle must have followed the switch to off as well, or this click would set music off
    // again instead of on.
    automation_.ClickToggle("Settings/Music");
    EXPECT_TRUE(manager_->IsMusicOn());
}

TEST_F(UISettingsTest, DestroyedWindowNoLongerDrivesTheManager) {
    Load();
    // Destroys only the window's component. Its object and the toggles stay, so the toggle can
    // still be changed below, and a listener left on it would turn the music off.
    world_.GetWorld().Destroy(*world_.Find("Settings")->GetComponent<UISettings>());
    world_.Step();

    ToggleAt("Music").SetIsOn(false);

    EXPECT_TRUE(manager_->IsMusicOn());
}

TEST_F(UISettingsTest, WindowDestroyedTogetherWithItsTogglesUnbindsSafely) {
    Load();

    // Here the toggles go along with the window, so its unbinding must cope with toggles that are
    // being destroyed too, and must not flip the switch on the way out.
    world_.GetWorld().Destroy(*world_.Find("Settings"));
    world_.Step();

    EXPECT_EQ(world_.Find("Settings"), nullptr);
    EXPECT_TRUE(manager_->IsMusicOn());
}

}  // namespace
}  // namespace tankyard
