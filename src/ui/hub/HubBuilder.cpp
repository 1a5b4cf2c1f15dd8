#include "ui/hub/HubBuilder.h"

#include "effects/UIEmitGeneratorValue.h"
#include "ui/camera/CameraBuilder.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/Widgets.h"
#include "ui/hub/UIController.h"
#include "ui/hub/UICurrencyTexts.h"

namespace tankyard {

namespace {

using engine::Alignment;
using engine::GameObject;

// The bar is the hub's first child, so that it is drawn beneath the texts laid over it.
void BuildTopBar(GameObject& hub) {
    Panel(hub, "TopBar", TopBar(104, 10), UIPalette::PANEL);
    Label(hub, "CashIcon", Pin(Anchor::TOP_LEFT, {24, -18}, {32, 52}), "$",
          {.fontSize = 36, .alignment = Alignment::MiddleLeft, .color = UIPalette::ACCENT});
    Label(hub, "CrystalsCaption", Pin(Anchor::TOP_RIGHT, {-24, -70}, {160, 28}), "crystals",
          {.fontSize = 18, .alignment = Alignment::MiddleRight, .color = UIPalette::CRYSTAL});
}

// The crystal count leaves room at its right for the crystal shop's "+" button.
void BuildCurrencyTexts(GameObject& hub) {
    auto& currencies = hub.AddComponent<UICurrencyTexts>();
    currencies.SetCashText(&Label(hub, "CashText", Pin(Anchor::TOP_LEFT, {56, -18}, {260, 52}), "",
                                  {.fontSize = 36, .alignment = Alignment::MiddleLeft}));
    currencies.SetCrystalsText(&Label(
            hub, "CrystalsText", Pin(Anchor::TOP_RIGHT, {-70, -18}, {140, 48}), "",
            {.fontSize = 32, .alignment = Alignment::MiddleRight, .color = UIPalette::CRYSTAL}));
}

void BuildController(GameObject& hub) {
    auto& controller = hub.AddComponent<UIController>();
    controller.SetProductionText(&Label(
            hub, "ProductionText", Pin(Anchor::TOP_LEFT, {24, -72}, {280, 28}), "",
            {.fontSize = 20, .alignment = Alignment::MiddleLeft, .color = UIPalette::INCOME}));
    controller.SetProgressText(&Label(hub, "ProgressText", Pin(Anchor::TOP, {0, -126}, {160, 44}),
                                      "", {.fontSize = 30}));
    // Above the shop panel, at the side, so that it never covers the tank.
    const CaptionedButton clicker = LabelledButton(
            hub, "ClickerButton", Pin(Anchor::BOTTOM_RIGHT, {-12, 452}, {200, 76}), "", 32);
    // Beside a landscape screen's shop panel the view reaches down to the bottom.
    PlaceInLandscape(clicker.button.GetGameObject(), Pin(Anchor::BOTTOM, {0, 32}, {300, 96}));
    controller.SetClickerButton(&clicker.button);
    controller.SetClickerButtonText(&clicker.caption);
    auto& tapCash = clicker.button.GetGameObject().AddComponent<UIEmitGeneratorValue>();
    tapCash.Listen(clicker.button.onClick, &UIEmitGeneratorValue::EmitInstance);
}

}  // namespace

GameObject& BuildHub(GameObject& canvas) {
    GameObject& hub = Widget(canvas, "Hub", Stretch());
    // On a landscape screen the hub keeps to the view, left of the shop panel.
    PlaceInLandscape(hub, {.anchorMin = {0, 0},
                           .anchorMax = {1, 1},
                           .pivot = {0, 0.5f},
                           .size = {-LANDSCAPE_BUILD_PANEL_WIDTH, 0}});
    BuildTopBar(hub);
    BuildCurrencyTexts(hub);
    BuildController(hub);
    return hub;
}

}  // namespace tankyard
