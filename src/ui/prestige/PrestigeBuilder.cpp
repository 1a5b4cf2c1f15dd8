/*
 * Builds the prestige window's widgets and hands them to the UIPrestige component that drives
 * them. BuildPrestige creates the root with the component first, since BuildWindow, BuildTexts and
 * BuildButtons pass it their widgets as they go, and adds the hub's button last. All of this has
 * to happen before UIPrestige::Start, which checks the references.
 */
#include "ui/prestige/PrestigeBuilder.h"

#include <string>
#include <string_view>

#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/Widgets.h"
#include "ui/prestige/PrestigePaths.h"
#include "ui/prestige/UIPrestige.h"

namespace tankyard {

namespace {

using engine::Alignment;
using engine::GameObject;

// A caption on the left and its value on the right, in one row of the panel.
engine::Text& ValueRow(GameObject& panel, std::string_view path, const char* caption, float y) {
    // The suffix keeps the caption's name apart from its value's, so a path such as CURRENT_TEXT
    // leads to the value.
    Label(panel, PathName(path) + "Caption", Pin(Anchor::TOP, {-90, y}, {200, 40}), caption,
          {.fontSize = 22, .alignment = Alignment::MiddleLeft});
    // Stays empty until UIPrestige::UpdatePrestige writes the value.
    return Label(panel, PathName(path), Pin(Anchor::TOP, {110, y}, {180, 40}), "",
                 {.fontSize = 28, .alignment = Alignment::MiddleRight, .color = UIPalette::ACCENT});
}

void BuildTexts(GameObject& panel, UIPrestige& prestige) {
    Label(panel, "Title", Pin(Anchor::TOP, {0, -16}, {420, 44}), "Prestige", {.fontSize = 30});
    // The rows lie 46 apart, at -70, -116 and -162, which leaves 6 between rows 40 high; a further
    // row would have to push the message down.
    prestige.SetCurrentPrestigeText(&ValueRow(panel, PrestigePaths::CURRENT_TEXT, "Now", -70));
    prestige.SetNextPrestigeText(
            &ValueRow(panel, PrestigePaths::NEXT_TEXT, "After a prestige", -116));
    prestige.SetPrestigeTimesText(
            &ValueRow(panel, PrestigePaths::TIMES_TEXT, "Prestiges done", -162));
    engine::Text& message = Label(panel, PathName(PrestigePaths::MESSAGE_TEXT),
                                  Pin(Anchor::TOP, {0, -214}, {400, 70}), "", {.fontSize = 22});
    message.SetWordWrap(true);
    prestige.SetPrestigeMessageText(&message);
}

// The apply and the close button sit apart, so that a tap meant to close never prestiges.
void BuildButtons(GameObject& panel, UIPrestige& prestige) {
    // Handed over without a listener: UIPrestige binds the tap in Start and also switches the
    // button on and off, so binding it here too would run the handler twice.
    prestige.SetApplyPrestigeButton(&LabelledButton(panel, PathName(PrestigePaths::APPLY_BUTTON),
                                                    Pin(Anchor::BOTTOM_LEFT, {24, 20}, {170, 52}),
                                                    "Prestige", 24)
                                             .button);
    const CaptionedButton close =
            LabelledButton(panel, PathName(PrestigePaths::CLOSE_BUTTON),
                           Pin(Anchor::BOTTOM_RIGHT, {-24, 20}, {170, 52}), "Close", 24);
    // Bound here because UIPrestige keeps no reference to the close button.
    prestige.Listen(close.button.onClick, &UIPrestige::ClosePrestigeWindow);
}

void BuildWindow(GameObject& root, UIPrestige& prestige) {
    // The window is a child of the object that carries UIPrestige, so hiding it leaves the
    // component itself active.
    GameObject& window = Panel(root, PathName(PrestigePaths::WINDOW), Stretch(), UIPalette::DIM);
    prestige.SetPrestigeRoot(&window);
    GameObject& panel =
            Panel(window, "Panel", Pin(Anchor::CENTER, {0, 0}, {440, 380}), UIPalette::PANEL);
    BuildTexts(panel, prestige);
    BuildButtons(panel, prestige);
}

}  // namespace

PrestigeScreen BuildPrestige(GameObject& canvas, GameObject& hub, UIUpgradeShop& upgradeShop) {
    GameObject& root = Widget(canvas, PathName(PrestigePaths::PANEL), Stretch());
    auto& prestige = root.AddComponent<UIPrestige>();
    prestige.SetUpgradeShop(&upgradeShop);
    BuildWindow(root, prestige);
    // The caption is empty at first; UIPrestige writes the multiplier or "MAX" into it when it
    // starts.
    const CaptionedButton open =
            LabelledButton(hub, PathName(PrestigePaths::OPEN_BUTTON),
                           Pin(Anchor::TOP_RIGHT, {-10, -316}, {120, 40}), "", 18);
    prestige.SetOpenPrestigeWindowButtonText(&open.caption);
    prestige.Listen(open.button.onClick, &UIPrestige::OpenPrestigeWindow);
    return {prestige, open.button.GetGameObject()};
}

}  // namespace tankyard
