/*
 * Assembles the settings window and its reset confirmation, and adds the components that make them
 * work. BuildSettings builds the window, closes it and puts a button on the hub that opens it.
 * UISettings gets the audio manager and the parts of both switches through setters, while
 * UIWindowButton components open and close the window and the confirmation. ResetControl finds the
 * reset button again by its path, so the names used here must match SettingsPaths.
 */
#include "ui/settings/SettingsBuilder.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Toggle.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/UIWindowButton.h"
#include "ui/common/Widgets.h"
#include "ui/settings/ResetButton.h"
#include "ui/settings/SettingsPaths.h"
#include "ui/settings/UISettings.h"

namespace tankyard {

namespace {

using engine::Alignment;
using engine::GameObject;

// One switch: a toggle with its name on the left and, on the right, an "On" and an "Off" text
// of which the window shows the one naming the switch's state.
struct Switch {
    engine::Toggle& toggle;
    GameObject& onRoot;
    GameObject& offRoot;
};

// `y` is the offset of the switch's centre from the panel's centre, upwards positive: 40 and -36
// with a height of 60 leave a gap of 16 between the two switches.
Switch BuildSwitch(GameObject& panel, std::string name, std::string label, float y) {
    GameObject& object = Panel(panel, std::move(name), Pin(Anchor::CENTER, {0, y}, {320, 60}),
                               UIPalette::BUTTON);
    Label(object, "Label",
          {.anchorMin = {0, 0}, .anchorMax = {0.6f, 1}, .pivot = {0, 0.5f}, .position = {16, 0}},
          std::move(label), {.alignment = Alignment::MiddleLeft});
    // Both texts get this same rectangle, the right 40% of the switch (128 of its 320 units), so
    // they overlap until one is hidden.
    const Placement state{
            .anchorMin = {0.6f, 0}, .anchorMax = {1, 1}, .pivot = {1, 0.5f}, .position = {-16, 0}};
    GameObject& onRoot =
            Label(object, "On", state, "On", {.alignment = Alignment::MiddleRight}).GetGameObject();
    GameObject& offRoot = Label(object, "Off", state, "Off", {.alignment = Alignment::MiddleRight})
                                  .GetGameObject();
    return {object.AddComponent<engine::Toggle>(), onRoot, offRoot};
}

void BuildSwitches(GameObject& panel, UISettings& settings) {
    const Switch music = BuildSwitch(panel, "MusicToggle", "Music", 40);
    // The Switch is const but holds references, so the address of a member is still a pointer to a
    // mutable object.
    settings.SetMusicToggle(&music.toggle);
    settings.SetMusicOnRoot(&music.onRoot);
    settings.SetMusicOffRoot(&music.offRoot);
    const Switch sound = BuildSwitch(panel, "SoundToggle", "Sound", -36);
    settings.SetSoundToggle(&sound.toggle);
    settings.SetSoundOnRoot(&sound.onRoot);
    settings.SetSoundOffRoot(&sound.offRoot);
}

// The confirmation covers the whole window and stands above the button that opens it, so that a
// second tap where the first one landed finds no button; the reset is on the right, away from
// the cancel button.
void BuildResetConfirmation(GameObject& window, GameObject& panel) {
    GameObject& confirmation = Panel(window, "ResetConfirmation", Stretch(), UIPalette::DIM);
    // The box is raised by 80, so with a height of 260 it ends 50 below the centre, while the
    // button that opens it begins 88 below; the two don't overlap.
    GameObject& box = Panel(confirmation, "Panel", Pin(Anchor::CENTER, {0, 80}, {420, 260}),
                            UIPalette::PANEL);
    Label(box, "Message", Pin(Anchor::TOP, {0, -20}, {380, 120}),
          "Reset every part of every vehicle and your cash? Crystals, boosts, prestige and open "
          "vehicles stay.",
          {.fontSize = 22})
            .SetWordWrap(true);
    GameObject& confirm =
            LabelledButton(box, "ConfirmButton", Pin(Anchor::BOTTOM_RIGHT, {-20, 20}, {150, 52}),
                           "Reset", 24)
                    .button.GetGameObject();
    // ResetButton looks for its Button on its own object, so it must be added here and not to the
    // box.
    confirm.AddComponent<ResetButton>();
    confirm.AddComponent<UIWindowButton>(confirmation, UIWindowButton::Action::Close);
    LabelledButton(box, "CancelButton", Pin(Anchor::BOTTOM_LEFT, {20, 20}, {150, 52}), "Cancel", 24)
            .button.GetGameObject()
            .AddComponent<UIWindowButton>(confirmation, UIWindowButton::Action::Close);
    confirmation.SetActive(false);
    LabelledButton(panel, "ResetButton", Pin(Anchor::CENTER, {0, -110}, {240, 44}),
                   "Reset progress", 20)
            .button.GetGameObject()
            .AddComponent<UIWindowButton>(confirmation, UIWindowButton::Action::Open);
}

GameObject& BuildWindow(GameObject& canvas, AudioManager& audio) {
    GameObject& window = Panel(canvas, "SettingsWindow", Stretch(), UIPalette::DIM);
    GameObject& panel =
            Panel(window, "Panel", Pin(Anchor::CENTER, {0, 0}, {400, 420}), UIPalette::PANEL);
    Label(panel, "Title",
          {.anchorMin = {0, 1},
           .anchorMax = {1, 1},
           .pivot = {0.5f, 1},
           .position = {0, -16},
           .size = {0, 48}},
          "Settings", {.fontSize = 30});

    auto& settings = window.AddComponent<UISettings>();
    // UISettings checks its references once, in Start, so the manager and all parts of the
    // switches must be handed over before that.
    settings.SetAudioManager(&audio);
    BuildSwitches(panel, settings);

    LabelledButton(panel, "CloseButton", Pin(Anchor::BOTTOM, {0, 20}, {200, 52}), "Close", 24)
            .button.GetGameObject()
            .AddComponent<UIWindowButton>(window, UIWindowButton::Action::Close);
    // Has to follow the panel: a later child of the window lies over an earlier one.
    BuildResetConfirmation(window, panel);
    return window;
}

}  // namespace

engine::Button& BuildSettings(GameObject& canvas, GameObject& hub, AudioManager& audio) {
    // The window has to exist before the hub button, whose UIWindowButton takes it as its target.
    GameObject& window = BuildWindow(canvas, audio);
    window.SetActive(false);
    engine::Button& open =
            LabelledButton(hub, "SettingsButton", Pin(Anchor::TOP_LEFT, {10, -124}, {120, 40}),
                           "Settings", 18)
                    .button;
    open.GetGameObject().AddComponent<UIWindowButton>(window, UIWindowButton::Action::Open);
    return open;
}

GameObject& ResetControl(GameObject& canvas) {
    std::string_view path = SettingsPaths::RESET_BUTTON;
    // Find searches below the canvas, so the leading "Canvas/" has to go, which leaves
    // "SettingsWindow/Panel/ResetButton". Without a slash, find would give npos, adding 1 would
    // wrap to 0 and nothing would be removed.
    path.remove_prefix(path.find('/') + 1);
    GameObject* control = canvas.Find(path);
    // A missing button means a wrong build order, so it throws instead of handing the caller a
    // null.
    if (control == nullptr) {
        throw std::logic_error(
                "The settings window has no reset button: build it with "
                "BuildSettings on this canvas first");
    }
    return *control;
}

}  // namespace tankyard
