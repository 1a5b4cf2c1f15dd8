#include "ui/clicker/ClickerBuilder.h"

#include <memory>
#include <string>
#include <utility>

#include "effects/EffectsBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/clicker/UIClickerMiniGame.h"
#include "ui/clicker/UIClickerShopItem.h"
#include "ui/common/UIPalette.h"
#include "ui/common/Widgets.h"

namespace tankyard {

namespace {

using engine::Alignment;
using engine::GameObject;

// The shop's row colour, so that the clicker row looks like its neighbours in the list.
constexpr engine::Color ROW_COLOR{0.18f, 0.20f, 0.17f, 0.95f};
// The texts keep left of this, the step's increase and button right of it, so the row reads
// the same on the narrowest list, a portrait screen's.
constexpr float TEXT_WIDTH = 220;

// The offer's instruction, the tap count and the result share one label; it is sized for the
// count, which the player must see at a glance, and longer texts wrap and shrink to fit.
void BuildChallengeTexts(GameObject& panel, UIClickerMiniGame& miniGame) {
    Label(panel, "Title", Pin(Anchor::TOP, {0, -16}, {420, 36}), "CLICKER CHALLENGE",
          {.fontSize = 28, .color = UIPalette::ACCENT});
    engine::Text& counter = Label(panel, "ClicksCounter", Pin(Anchor::TOP, {0, -58}, {420, 110}),
                                  "", {.fontSize = 56});
    counter.SetWordWrap(true);
    miniGame.SetClicksCounter(&counter);
    miniGame.SetClicksBar(
            &ProgressBarWidget(panel, "ClicksBar", Pin(Anchor::TOP, {0, -180}, {360, 20})));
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
    Label(row, "Title", Pin(Anchor::TOP_LEFT, {16, -8}, {TEXT_WIDTH, 30}), "Clicker",
          {.fontSize = 24, .alignment = Alignment::MiddleLeft, .color = UIPalette::ACCENT});
    Label(row, "Caption", Pin(Anchor::TOP_LEFT, {16, -40}, {TEXT_WIDTH, 22}), "more cash per tap",
          {.fontSize = 18, .alignment = Alignment::MiddleLeft});
    item.SetCurrentProductionText(&Label(row, "CurrentProductionText",
                                         Pin(Anchor::TOP_LEFT, {16, -66}, {TEXT_WIDTH, 22}), "",
                                         {.fontSize = 16, .alignment = Alignment::MiddleLeft}));
    item.SetIncreaseText(&Label(row, "IncreaseText", Pin(Anchor::RIGHT, {-158, 0}, {100, 40}), "",
                                {.fontSize = 26, .color = UIPalette::INCOME}));
}

// The ad button takes the buy button's place on a video step.
void BuildRowButtons(GameObject& row, UIClickerShopItem& item) {
    const Placement buttonPlace = Pin(Anchor::RIGHT, {-8, 0}, {140, 76});
    const CaptionedButton buy = LabelledButton(row, "BuyButton", buttonPlace, "", 26);
    item.SetBuyButton(&buy.button);
    item.SetPriceText(&buy.caption);
    engine::Button& ad = LabelledButton(row, "AdButton", buttonPlace, "Watch video", 20).button;
    item.SetAdButton(&ad);
    auto& video = ad.GetGameObject().AddComponent<UIWatchAdButton>();
    item.Listen(video.OnAdWatched, &UIClickerShopItem::OnAdVideoSuccess);
}

std::unique_ptr<GameObject> BuildShopItem(float height) {
    auto row = std::make_unique<GameObject>("ClickerShopItem");
    row->AddComponent<engine::RectTransform>().SetSizeDelta({0, height});
    auto& background = row->AddComponent<engine::Image>();
    background.SetColor(ROW_COLOR);
    background.SetCornerRadius(10);
    auto& item = row->AddComponent<UIClickerShopItem>();
    BuildRowTexts(*row, item);
    BuildRowButtons(*row, item);
    return row;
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

engine::ObjectTemplate ClickerShopItemTemplate(float height) {
    return engine::ObjectTemplate([height] { return BuildShopItem(height); });
}

}  // namespace tankyard
