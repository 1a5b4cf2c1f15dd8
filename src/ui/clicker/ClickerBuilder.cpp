#include "ui/clicker/ClickerBuilder.h"
#include "ui/ads/UIWatchAdButton.h"

#include <string>
#include <utility>

#include "effects/EffectsBuilder.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/clicker/UIClickerMiniGame.h"
#include "ui/common/UIPalette.h"
#include "ui/common/UIWindowButton.h"
#include "ui/common/Widgets.h"

namespace tankyard {

namespace {

using engine::Alignment;
using engine::GameObject;

// A row is opaque, so that what lies beneath it stays hidden while it is shown; a shade lighter
// than the window's panel.
constexpr engine::Color ROW_COLOR{0.20f, 0.23f, 0.18f, 1.0f};

// A widget of a fixed size pinned to the parent's bottom right corner.
constexpr Placement PinBottomRight(glm::vec2 position, glm::vec2 size) {
    return {.anchorMin = {1, 0},
            .anchorMax = {1, 0},
            .pivot = {1, 0},
            .position = position,
            .size = size};
}

// The track is the bar's own image; the fill is its child, which the bar stretches to its value.
engine::ProgressBar& Bar(GameObject& parent, std::string name, const Placement& placement) {
    GameObject& track = Panel(parent, std::move(name), placement, UIPalette::PANEL);
    GameObject& fill = Panel(track, "Fill", Stretch(), UIPalette::INCOME);
    auto& bar = track.AddComponent<engine::ProgressBar>();
    bar.SetFillRect(fill.GetComponent<engine::RectTransform>());
    return bar;
}

// The offer's instruction, the tap count and the result share one label; it is sized for the
// count, which the player must see at a glance, and longer texts wrap and shrink to fit.
void BuildChallengeTexts(GameObject& panel, UIClickerMiniGame& miniGame) {
    Label(panel, "Title", Pin(Anchor::TOP, {0, -16}, {420, 36}), "CLICKER CHALLENGE",
          {.fontSize = 28, .color = UIPalette::ACCENT});
    engine::Text& counter = Label(panel, "ClicksCounter", Pin(Anchor::TOP, {0, -58}, {420, 110}),
                                  "", {.fontSize = 56});
    counter.SetWordWrap(true);
    miniGame.SetClicksCounter(&counter);
    miniGame.SetClicksBar(&Bar(panel, "ClicksBar", Pin(Anchor::TOP, {0, -180}, {360, 20})));
    miniGame.SetTimerText(&Label(panel, "TimerText", Pin(Anchor::TOP, {0, -210}, {420, 36}), "",
                                 {.fontSize = 26, .color = UIPalette::ACCENT}));
}

// The badge takes the challenge button's place, which hides with the result.
void BuildChallengeButtons(GameObject& panel, UIClickerMiniGame& miniGame) {
    const Placement tapArea = Pin(Anchor::BOTTOM, {0, 108}, {280, 130});
    engine::Text& badge = Label(panel, "ResultBadge", tapArea, "", {.fontSize = 96});
    miniGame.SetResultBadge(&badge);
    miniGame.SetWinEffect(&EffectsBuilder::AddCashEmitter(badge.GetGameObject()));
    const CaptionedButton challenge = LabelledButton(panel, "ChallengeButton", tapArea, "TAP!", 56);
    miniGame.SetChallengeButton(&challenge.button);
    const CaptionedButton skip =
            LabelledButton(panel, "SkipButton", Pin(Anchor::BOTTOM, {0, 24}, {200, 56}), "", 24);
    miniGame.SetSkipButton(&skip.button);
    miniGame.SetSkipButtonText(&skip.caption);
}

void BuildRowTexts(GameObject& row, UIClickerShopItem& item) {
    Label(row, "Title", Pin(Anchor::TOP_LEFT, {16, -14}, {260, 34}), "Clicker",
          {.fontSize = 26, .alignment = Alignment::MiddleLeft, .color = UIPalette::ACCENT});
    Label(row, "Caption", Pin(Anchor::TOP_LEFT, {16, -50}, {260, 26}), "more cash per tap",
          {.fontSize = 18, .alignment = Alignment::MiddleLeft});
    item.SetCurrentProductionText(&Label(row, "CurrentProductionText",
                                         Pin(Anchor::TOP_LEFT, {16, -90}, {260, 26}), "",
                                         {.fontSize = 18, .alignment = Alignment::MiddleLeft}));
    item.SetIncreaseText(&Label(row, "IncreaseText", Pin(Anchor::TOP_RIGHT, {-16, -14}, {160, 34}),
                                "", {.fontSize = 26, .color = UIPalette::INCOME}));
}

void BuildRowButtons(GameObject& row, UIClickerShopItem& item) {
    const Placement buttonPlace = PinBottomRight({-16, 16}, {160, 56});
    const CaptionedButton buy = LabelledButton(row, "BuyButton", buttonPlace, "", 28);
    item.SetBuyButton(&buy.button);
    item.SetPriceText(&buy.caption);
    engine::Button& ad = LabelledButton(row, "AdButton", buttonPlace, "Watch video", 20).button;
    item.SetAdButton(&ad);
    auto& video = ad.GetGameObject().AddComponent<UIWatchAdButton>();
    item.Listen(video.OnAdWatched, &UIClickerShopItem::OnAdVideoSuccess);
}

}  // namespace

void BuildClickerMiniGame(GameObject& canvas) {
    GameObject& root = Widget(canvas, "ClickerChallenge", Stretch());
    auto& miniGame = root.AddComponent<UIClickerMiniGame>();
    GameObject& window = Panel(root, "Window", Stretch(), UIPalette::DIM);
    GameObject& panel =
            Panel(window, "Panel", Pin(Anchor::CENTER, {0, 0}, {460, 500}), UIPalette::PANEL);
    BuildChallengeTexts(panel, miniGame);
    BuildChallengeButtons(panel, miniGame);
    miniGame.SetChallengeWindow(&window);
    window.SetActive(false);
}

UIClickerShopItem& BuildClickerShopItem(GameObject& parent, const Placement& placement) {
    GameObject& row = Panel(parent, "ClickerShopItem", placement, ROW_COLOR);
    auto& item = row.AddComponent<UIClickerShopItem>();
    BuildRowTexts(row, item);
    BuildRowButtons(row, item);
    return item;
}

void BuildClickerUpgradeWindow(GameObject& canvas, GameObject& hub) {
    GameObject& window = Panel(canvas, "ClickerUpgradeWindow", Stretch(), UIPalette::DIM);
    GameObject& panel =
            Panel(window, "Panel", Pin(Anchor::CENTER, {0, 0}, {500, 340}), UIPalette::PANEL);
    Label(panel, "Title", Pin(Anchor::TOP, {0, -16}, {460, 48}), "Upgrades", {.fontSize = 30});
    // Beneath the row, so that it shows once the row has hidden itself for good.
    Label(panel, "AllBoughtText", Pin(Anchor::CENTER, {0, 0}, {460, 40}),
          "Every clicker upgrade is bought.", {.fontSize = 20});
    BuildClickerShopItem(panel, Pin(Anchor::CENTER, {0, 0}, {460, 140}));
    LabelledButton(panel, "CloseButton", Pin(Anchor::BOTTOM, {0, 20}, {200, 52}), "Close", 24)
            .button.GetGameObject()
            .AddComponent<UIWindowButton>(window, UIWindowButton::Action::Close);
    window.SetActive(false);

    LabelledButton(hub, "ClickerUpgradeButton", Pin(Anchor::TOP_RIGHT, {-10, -124}, {120, 40}),
                   "Upgrade", 18)
            .button.GetGameObject()
            .AddComponent<UIWindowButton>(window, UIWindowButton::Action::Open);
}

}  // namespace tankyard
