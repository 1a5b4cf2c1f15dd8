/*
 * Builds the blitz game's widget tree and hands each component the objects it works with.
 * BuildBlitz makes a root that stays active, then the tapping window, the two introductions and
 * the win and lose windows beneath it, and last the hub button. The order matters twice: a window
 * must exist before another is given a reference to it, and among siblings the later one lies on
 * top. The windows share the frame made by DimmedWindow and start closed, so no game runs until
 * the player opens one.
 */
#include "ui/blitz/BlitzBuilder.h"

#include <string>

#include "engine/ui/ProgressBar.h"
#include "ui/blitz/BlitzPaths.h"
#include "ui/blitz/UIBlitz.h"
#include "ui/blitz/UIBlitzResultWindow.h"
#include "ui/blitz/UIBlitzTapWindow.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/UIWindowButton.h"
#include "ui/common/Widgets.h"
#include "ui/timewarp/TimeWarpPaths.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

namespace {

using engine::GameObject;

// The second prize: half an hour of production, the warp a video pays in the time-warp window,
// since beating one's own record by five taps takes about as long as watching one.
constexpr int SECOND_PRIZE_WARP_SECONDS = 1800;

// References to objects of the scene, so a Window is only good while they live. Opening and
// closing is done on window, the full-screen backdrop; the contents go on panel, the box in its
// middle.
struct Window {
    GameObject& window;
    GameObject& panel;
};

// The inner object must be named "Panel", since the paths in BlitzPaths run through it, as in
// Canvas/Blitz/TapWindow/Panel/Progress.
Window DimmedWindow(GameObject& root, std::string_view path, const char* title) {
    GameObject& window = Panel(root, PathName(path), Stretch(), UIPalette::DIM);
    GameObject& panel =
            Panel(window, "Panel", Pin(Anchor::CENTER, {0, 0}, {460, 420}), UIPalette::PANEL);
    Label(panel, "Title", Pin(Anchor::TOP, {0, -14}, {420, 40}), title, {.fontSize = 30});
    // Closed before the caller adds anything to it. For the tapping window this keeps a game from
    // starting during the build, as one starts whenever that window is enabled.
    window.SetActive(false);
    return {window, panel};
}

void CloseButton(GameObject& panel, std::string_view path, GameObject& window, const char* text) {
    LabelledButton(panel, PathName(path), Pin(Anchor::BOTTOM, {0, 16}, {180, 48}), text, 24)
            .button.GetGameObject()
            .AddComponent<UIWindowButton>(window, UIWindowButton::Action::Close);
}

// An introduction: its start button swaps it for the tapping window, which starts the game as
// it is enabled; its close button leaves without playing.
GameObject& BuildIntroduction(GameObject& root, std::string_view path, std::string_view startPath,
                              std::string_view closePath, const char* message,
                              GameObject& tapWindow) {
    const Window intro = DimmedWindow(root, path, "Blitz");
    Label(intro.panel, "Message", Pin(Anchor::TOP, {0, -70}, {420, 160}), message, {.fontSize = 22})
            .SetWordWrap(true);
    GameObject& start = LabelledButton(intro.panel, PathName(startPath),
                                       Pin(Anchor::BOTTOM, {0, 80}, {220, 56}), "Start", 26)
                                .button.GetGameObject();
    // A UIWindowButton carries one action for one window, so the swap takes two of them on the
    // same button.
    start.AddComponent<UIWindowButton>(intro.window, UIWindowButton::Action::Close);
    start.AddComponent<UIWindowButton>(tapWindow, UIWindowButton::Action::Open);
    CloseButton(intro.panel, closePath, intro.window, "Later");
    return intro.window;
}

// Countdown and tapping each get a root of their own, so that a whole phase can be shown or hidden
// by switching one object.
void BuildTapping(GameObject& panel, UIBlitzTapWindow& game) {
    GameObject& countdown =
            Widget(panel, PathName(BlitzPaths::COUNTDOWN), Pin(Anchor::CENTER, {0, 0}, {420, 200}));
    game.SetCountdownRoot(&countdown);
    game.SetCountdownText(&Label(countdown, PathName(BlitzPaths::COUNTDOWN_TEXT), Stretch(), "",
                                 {.fontSize = 96, .color = UIPalette::ACCENT}));
    GameObject& tapping =
            Widget(panel, PathName(BlitzPaths::TAPPING), Pin(Anchor::CENTER, {0, -20}, {420, 260}));
    game.SetTappingRoot(&tapping);
    game.SetTimeLeftText(&Label(tapping, PathName(BlitzPaths::TIME_LEFT_TEXT),
                                Pin(Anchor::TOP, {0, 0}, {420, 36}), "", {.fontSize = 24}));
    game.SetTapCountText(&Label(tapping, PathName(BlitzPaths::TAP_COUNT_TEXT),
                                Pin(Anchor::TOP, {0, -40}, {420, 60}), "0",
                                {.fontSize = 48, .color = UIPalette::INCOME}));
    game.SetTapButton(&LabelledButton(tapping, PathName(BlitzPaths::TAP_BUTTON),
                                      Pin(Anchor::BOTTOM, {0, 0}, {260, 130}), "TAP!", 40)
                               .button);
    // The two roots overlap in the middle of the panel, so only the countdown is left active.
    tapping.SetActive(false);
}

void BuildTapWindow(const Window& tap, UIBlitz& blitz, UIBlitzResultWindow& win, GameObject& lose) {
    auto& game = tap.window.AddComponent<UIBlitzTapWindow>();
    game.SetBlitz(&blitz);
    game.SetBlitzWinWindow(&win);
    game.SetBlitzLoseWindow(&lose);
    game.SetPreviousAttemptText(&Label(tap.panel, PathName(BlitzPaths::PREVIOUS_ATTEMPT_TEXT),
                                       Pin(Anchor::TOP, {0, -56}, {420, 30}), "",
                                       {.fontSize = 20}));
    engine::ProgressBar& bar = ProgressBarWidget(tap.panel, PathName(BlitzPaths::PROGRESS),
                                                 Pin(Anchor::BOTTOM, {0, 24}, {400, 24}));
    game.SetTappingProgress(&bar);
    // The marker is a child of the bar, anchored to its right edge, so it sits at the bar's end
    // whatever the width. At 34 high on a bar of 24 it stands out from it.
    GameObject& marker =
            Panel(bar.GetGameObject(), PathName(BlitzPaths::DOUBLE_BOOST_ICON),
                  {.anchorMin = Anchor::RIGHT, .anchorMax = Anchor::RIGHT, .size = {6, 34}},
                  UIPalette::ACCENT);
    game.SetDoubleBoostIcon(&marker);
    BuildTapping(tap.panel, game);
}

// receive is null when the canvas has no time-warp receive window. It is passed on as it is, and
// GrantTimeWarp checks for it when a win should pay the warp.
UIBlitzResultWindow& BuildWinWindow(GameObject& root, UITimeWarpReceiveWindow* receive) {
    const Window win = DimmedWindow(root, BlitzPaths::WIN_WINDOW, "You won!");
    auto& result = win.window.AddComponent<UIBlitzResultWindow>();
    // The message for both prizes and the icon below spell this duration out by hand, 1800 / 60 =
    // 30 minutes, so a change of the constant needs both texts changed too.
    result.SetTimeWarpDuration(SECOND_PRIZE_WARP_SECONDS);
    result.SetReceiveTimeWarpWindow(receive);
    GameObject& first = Label(win.panel, PathName(BlitzPaths::FIRST_PRIZE_ONLY_MESSAGE),
                              Pin(Anchor::TOP, {0, -80}, {420, 100}),
                              "A free x2 boost is in your boost panel.", {.fontSize = 22})
                                .GetGameObject();
    // Both messages take the same place and are left active here; ShowWin switches one on and the
    // other off before the window appears.
    GameObject& both =
            Label(win.panel, PathName(BlitzPaths::BOTH_PRIZES_MESSAGE),
                  Pin(Anchor::TOP, {0, -80}, {420, 100}),
                  "New record! A free x2 boost and a 30 minute time warp.", {.fontSize = 22})
                    .GetGameObject();
    result.SetFirstPrizeOnlyMessage(&first);
    result.SetBothPrizesMessage(&both);
    GameObject& icon = Label(win.panel, PathName(BlitzPaths::TIME_WARP_ICON),
                             Pin(Anchor::CENTER, {0, -30}, {200, 40}), "+30 min",
                             {.fontSize = 28, .color = UIPalette::INCOME})
                               .GetGameObject();
    result.SetTimeWarpIcon(&icon);
    GameObject& animation =
            Label(win.panel, "RewardAnimation", Pin(Anchor::CENTER, {0, 20}, {200, 40}),
                  "x2 boost!", {.fontSize = 28, .color = UIPalette::ACCENT})
                    .GetGameObject();
    animation.SetActive(false);
    result.SetRewardAnimation(&animation);
    CloseButton(win.panel, BlitzPaths::WIN_CLOSE_BUTTON, win.window, "Great");
    return result;
}

// This window needs no component of its own, since losing grants nothing. Its 10 minutes repeat
// UIBlitz::BLITZ_COOLDOWN and have to follow it.
GameObject& BuildLoseWindow(GameObject& root) {
    const Window lose = DimmedWindow(root, BlitzPaths::LOSE_WINDOW, "Not this time");
    Label(lose.panel, "Message", Pin(Anchor::TOP, {0, -80}, {420, 100}),
          "Tap faster to beat your record. Try again in 10 minutes.", {.fontSize = 22})
            .SetWordWrap(true);
    CloseButton(lose.panel, BlitzPaths::LOSE_CLOSE_BUTTON, lose.window, "OK");
    return lose.window;
}

}  // namespace

void BuildBlitz(GameObject& canvas, GameObject& hub) {
    GameObject& root = Widget(canvas, PathName(BlitzPaths::BLITZ), Stretch());
    // UIBlitz sits on the root and not on a window because its Update has to run while every
    // window is closed, to bring the hub button back.
    auto& blitz = root.AddComponent<UIBlitz>();
    UITimeWarpReceiveWindow* receive = nullptr;
    // The receive window pays the second prize; it moves above the game's windows, so that it
    // shows over the win window.
    if (GameObject* receiveRoot = canvas.Find(PathName(TimeWarpPaths::RECEIVE))) {
        receiveRoot->SetAsLastSibling();
        receive = receiveRoot->GetComponent<UITimeWarpReceiveWindow>();
    }
    const Window tap = DimmedWindow(root, BlitzPaths::TAP_WINDOW, "Blitz");
    // The 10 seconds and 50 taps in this text are UIBlitz::BLITZ_TAPPING_TIME and TAPS_TO_BEAT
    // written out, so they have to change together.
    blitz.SetFirstTimeWindow(&BuildIntroduction(
            root, BlitzPaths::FIRST_TIME_WINDOW, BlitzPaths::FIRST_TIME_START_BUTTON,
            BlitzPaths::FIRST_TIME_CLOSE_BUTTON,
            "Tap as fast as you can for 10 seconds. 50 taps win a free x2 boost.", tap.window));
    blitz.SetBeatRecordTimeWindow(&BuildIntroduction(
            root, BlitzPaths::BEAT_RECORD_WINDOW, BlitzPaths::BEAT_RECORD_START_BUTTON,
            BlitzPaths::BEAT_RECORD_CLOSE_BUTTON,
            "Match your record for a free x2 boost; beat it by 5 taps for a time warp too.",
            tap.window));
    // The tapping window is built first but must lie over the introductions it replaces.
    tap.window.SetAsLastSibling();
    // The result windows are made after the tapping window was moved to the end, so they become
    // later siblings still and cover it.
    UIBlitzResultWindow& win = BuildWinWindow(root, receive);
    BuildTapWindow(tap, blitz, win, BuildLoseWindow(root));
    const CaptionedButton open =
            LabelledButton(hub, PathName(BlitzPaths::OPEN_BUTTON),
                           Pin(Anchor::TOP_RIGHT, {-10, -268}, {120, 40}), "Blitz", 18);
    blitz.Listen(open.button.onClick, &UIBlitz::OpenBlitzWindow);
    blitz.SetBlitzButton(&open.button.GetGameObject());
    // Hidden from the start: UIBlitz::Update shows it once a game is available, and leaves it
    // alone if the wiring is incomplete.
    open.button.GetGameObject().SetActive(false);
}

}  // namespace tankyard
