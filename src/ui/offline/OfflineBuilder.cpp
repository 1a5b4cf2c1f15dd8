/*
 * Assembles the offline earnings screen in code and hands its widgets to the components that work
 * with them. Build puts a root under the canvas that carries the components and stays active, then
 * a window with a centred panel below it, and the helpers fill that panel: header, the two faces,
 * buttons. The helpers connect what they make through setters on the components they are given, so
 * Build has to add UIOfflineEarnings before it calls them. Texts that depend on a payout are
 * created empty, and the window is switched off once everything is in place.
 */
#include "ui/offline/OfflineBuilder.h"

#include <string>
#include <utility>

#include "effects/BinaryObject.h"
#include "effects/EffectsBuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/cashshop/CrystalsShortNotice.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/Widgets.h"
#include "ui/offline/AppPause.h"
#include "ui/offline/OfflineLedgerText.h"
#include "ui/offline/OfflinePaths.h"
#include "ui/offline/UIOfflineLedger.h"

namespace tankyard {

namespace {

using engine::Alignment;
using engine::GameObject;

// The panel fits a 540x960 and a 960x540 screen alike.
constexpr glm::vec2 PANEL_SIZE{460, 500};
// The summary and the ledger take turns in one place of the panel.
constexpr Placement FACES_PLACE = Pin(Anchor::TOP, {0, -96}, {420, 210});
constexpr float LEDGER_ROW_HEIGHT = 22;
// Repeats the top offset in FACES_PLACE, because the earnings text sits at the very top of the
// summary. Change the two together, or the cash animation no longer starts over the text.
constexpr float EARNINGS_TOP = -96;

void BuildHeader(GameObject& panel, UIOfflineEarnings& earnings) {
    Label(panel, "Title", Pin(Anchor::TOP, {0, -14}, {420, 40}), "Welcome back!",
          {.fontSize = 30, .color = UIPalette::ACCENT});
    earnings.SetAwayTimeText(&Label(panel, "AwayTimeText", Pin(Anchor::TOP, {0, -58}, {420, 30}),
                                    "", {.fontSize = 22}));
}

// A caption on the left and its value on the right.
engine::Text& LimitRow(GameObject& summary, std::string name, std::string caption, float y) {
    // Across the summary's 420 units the caption covers 10 to 280 and the value 280 to 410, so
    // they meet without overlapping. This call still needs the name, which is why only the next
    // one moves it.
    Label(summary, name + "Caption", Pin(Anchor::TOP_LEFT, {10, y}, {270, 30}), std::move(caption),
          {.fontSize = 20, .alignment = Alignment::MiddleLeft});
    return Label(summary, std::move(name), Pin(Anchor::TOP_RIGHT, {-10, y}, {130, 30}), "",
                 {.fontSize = 22, .alignment = Alignment::MiddleRight, .color = UIPalette::INCOME});
}

GameObject& BuildSummary(GameObject& panel, UIOfflineEarnings& earnings) {
    GameObject& summary = Widget(panel, "Summary", FACES_PLACE);
    earnings.SetEarningsText(&Label(summary, "EarningsText", Pin(Anchor::TOP, {0, 0}, {420, 70}),
                                    "", {.fontSize = 56, .color = UIPalette::ACCENT}));
    earnings.SetOfflineTimeLimitText(
            &LimitRow(summary, "TimeLimitText", "Longest paid absence", -90));
    earnings.SetOfflineCashLimitText(
            &LimitRow(summary, "CashLimitText", "Paid share of production", -130));
    return summary;
}

// Makes every row up front, the four boost rows included, and registers each under the name that a
// Line carries in its row field. Twelve rows of 22 units come to 264, more than the 210 the place
// offers, so the rows sit in a scroll list.
GameObject& BuildLedger(GameObject& panel, UIOfflineLedger& ledger) {
    const ScrollList list = VerticalScrollList(panel, "Ledger", FACES_PLACE, 2);
    for (const std::string& name : OfflineLedgerText::ROW_NAMES()) {
        GameObject& row = Widget(list.content, name, {.size = {0, LEDGER_ROW_HEIGHT}});
        engine::Text& caption = Label(
                row, "Caption", {.anchorMin = {0, 0}, .anchorMax = {0.6f, 1}, .pivot = {0, 0.5f}},
                "", {.fontSize = 17, .alignment = Alignment::MiddleLeft});
        engine::Text& value = Label(
                row, "Value", {.anchorMin = {0.6f, 0}, .anchorMax = {1, 1}, .pivot = {1, 0.5f}}, "",
                {.fontSize = 17, .alignment = Alignment::MiddleRight});
        ledger.AddRow(name, &row, &caption, &value);
    }
    return list.scroll.GetGameObject();
}

void BuildFaces(GameObject& root, GameObject& panel, UIOfflineEarnings& earnings) {
    auto& ledger = root.AddComponent<UIOfflineLedger>();
    earnings.SetLedger(&ledger);
    auto& faces = root.AddComponent<BinaryObject>();
    // The false state is the summary and the true state the ledger, so the switch's value reads as
    // "unfolded". The details button below gets the matching caption for a folded ledger.
    faces.SetFalseState(&BuildSummary(panel, earnings));
    faces.SetTrueState(&BuildLedger(panel, ledger));
    ledger.SetFaces(&faces);
    const CaptionedButton details =
            LabelledButton(panel, "DetailsButton", Pin(Anchor::TOP, {0, -314}, {180, 34}),
                           std::string(UIOfflineLedger::UNFOLD_CAPTION), 18);
    ledger.SetFoldButton(&details.button);
    ledger.SetFoldButtonText(&details.caption);
}

// The price of x4 on the right of its button, in the crystals' colour.
void BuildBuyButton(GameObject& panel, UIOfflineEarnings& earnings) {
    // The button is put together from a panel and a Button component because its face is split in
    // two: a fixed "x4 for" on the left half and, on the right, the price text that
    // UIOfflineEarnings is given to fill.
    GameObject& button = Panel(panel, "BuyButton", Pin(Anchor::BOTTOM_RIGHT, {-20, 76}, {200, 60}),
                               UIPalette::BUTTON);
    earnings.SetBuyButton(&button.AddComponent<engine::Button>());
    Label(button, "Multiplier", {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}}, "x4 for",
          {.fontSize = 22});
    earnings.SetBuyText(&Label(button, "Text", {.anchorMin = {0.5f, 0}, .anchorMax = {1, 1}}, "",
                               {.fontSize = 24, .color = UIPalette::CRYSTAL}));
}

void BuildButtons(GameObject& panel, UIOfflineEarnings& earnings) {
    const CaptionedButton video =
            LabelledButton(panel, "WatchAdButton", Pin(Anchor::BOTTOM_LEFT, {20, 76}, {200, 60}),
                           "x2 Watch video", 20);
    earnings.SetWatchAdButton(&video.button.GetGameObject().AddComponent<UIWatchAdButton>());
    BuildBuyButton(panel, earnings);
    engine::Button& close = LabelledButton(panel, "CloseButton",
                                           Pin(Anchor::BOTTOM, {0, 14}, {200, 48}), "Close", 24)
                                    .button;
    earnings.Listen(close.onClick, &UIOfflineEarnings::CloseOfflineEarningsWindow);
}

GameObject& BuildCrystalsShortNotice(GameObject& root) {
    return CrystalsShortNotice(root,
                               {.notice = OfflinePaths::CRYSTALS_SHORT,
                                .okButton = OfflinePaths::CRYSTALS_SHORT_OK_BUTTON,
                                .storeButton = OfflinePaths::CRYSTALS_SHORT_STORE_BUTTON},
                               "Not enough crystals to multiply the earnings.");
}

}  // namespace

UIOfflineEarnings& OfflineBuilder::Build(GameObject& canvas, AdsCallbacks& ads) {
    GameObject& root = Widget(canvas, "OfflineEarnings", Stretch());
    auto& earnings = root.AddComponent<UIOfflineEarnings>();
    auto& appPause = root.AddComponent<AppPause>();
    appPause.SetOfflineEarnings(&earnings);
    ads.SetAppPause(&appPause);

    GameObject& window = Panel(root, "Window", Stretch(), UIPalette::DIM);
    earnings.SetOfflineEarningsRoot(&window);
    GameObject& panel =
            Panel(window, "Panel", Pin(Anchor::CENTER, {0, 0}, PANEL_SIZE), UIPalette::PANEL);
    BuildHeader(panel, earnings);
    BuildFaces(root, panel, earnings);
    BuildButtons(panel, earnings);
    // The notice hangs from the root, beside the window and after it, so it is drawn over the
    // window and does not depend on the window being active.
    earnings.SetShopWindow(&BuildCrystalsShortNotice(root));

    // Over the earnings text of the open window.
    GameObject& emitter =
            Widget(root, "CashEmitter",
                   Pin(Anchor::CENTER, {0, PANEL_SIZE.y / 2 + EARNINGS_TOP - 35}, {0, 0}));
    // The emitter's height is counted from the panel's centre: 500 / 2 - 96 - 35 = 119 units up.
    // The 35 is half the earnings text's height of 70, which puts the emitter at the middle of
    // that text.
    earnings.SetMoneyEarnAnimation(&EffectsBuilder::AddCashEmitter(emitter));
    window.SetActive(false);
    return earnings;
}

}  // namespace tankyard
