#include "ui/clicker/ClickerBuilder.h"

#include <string>
#include <utility>

#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "ui/clicker/UIClickerMiniGame.h"
#include "ui/common/UIPalette.h"
#include "ui/common/Widgets.h"

namespace tankyard {

namespace {

using engine::GameObject;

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
    Label(panel, "Title", Pin(Anchor::TOP, {0, -16}, {420, 40}), "CLICKER CHALLENGE",
          {.fontSize = 28, .color = UIPalette::ACCENT});
    engine::Text& counter = Label(panel, "ClicksCounter", Pin(Anchor::TOP, {0, -60}, {420, 120}),
                                  "", {.fontSize = 56});
    counter.SetWordWrap(true);
    miniGame.SetClicksCounter(&counter);
    miniGame.SetClicksBar(&Bar(panel, "ClicksBar", Pin(Anchor::TOP, {0, -188}, {360, 24})));
    miniGame.SetTimerText(&Label(panel, "TimerText", Pin(Anchor::TOP, {0, -220}, {420, 36}), "",
                                 {.fontSize = 26, .color = UIPalette::ACCENT}));
}

// The badge takes the challenge button's place, which hides with the result.
void BuildChallengeButtons(GameObject& panel, UIClickerMiniGame& miniGame) {
    const Placement tapArea = Pin(Anchor::BOTTOM, {0, 96}, {280, 140});
    miniGame.SetResultBadge(&Label(panel, "ResultBadge", tapArea, "", {.fontSize = 96}));
    const CaptionedButton challenge = LabelledButton(panel, "ChallengeButton", tapArea, "TAP!", 56);
    miniGame.SetChallengeButton(&challenge.button);
    const CaptionedButton skip =
            LabelledButton(panel, "SkipButton", Pin(Anchor::BOTTOM, {0, 20}, {200, 56}), "", 24);
    miniGame.SetSkipButton(&skip.button);
    miniGame.SetSkipButtonText(&skip.caption);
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

}  // namespace tankyard
