#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "ui/blitz/UIBlitz.h"
#include "ui/blitz/UIBlitzResultWindow.h"

namespace tankyard {

// The blitz game itself: each time the window is enabled a game starts, a countdown of 3, 2, 1,
// 0 and then eleven seconds of tapping from "Time left: 10s" down to 0s, judged against the
// record at the end. Taps count only while the tapping runs.
class UIBlitzTapWindow final : public engine::Component {
public:
    // All set by BuildBlitz before the window is first enabled; they must live as long as it.
    void SetBlitz(UIBlitz* blitz) { blitz_ = blitz; }
    void SetTapCountText(engine::Text* text) { tapCountText_ = text; }
    void SetPreviousAttemptText(engine::Text* text) { previousAttemptText_ = text; }
    void SetCountdownText(engine::Text* text) { countdownText_ = text; }
    void SetTimeLeftText(engine::Text* text) { timeLeftText_ = text; }
    void SetCountdownRoot(engine::GameObject* root) { countdownRoot_ = root; }
    void SetTappingRoot(engine::GameObject* root) { tappingRoot_ = root; }
    // Bound to OnButtonTap when the window awakes.
    void SetTapButton(engine::Button* button) { tapButton_ = button; }
    void SetBlitzWinWindow(UIBlitzResultWindow* window) { blitzWinWindow_ = window; }
    void SetBlitzLoseWindow(engine::GameObject* window) { blitzLoseWindow_ = window; }
    void SetTappingProgress(engine::ProgressBar* bar) { tappingProgress_ = bar; }
    // The marker of the tap count that also wins the time warp; optional.
    void SetDoubleBoostIcon(engine::GameObject* icon) { doubleBoostIcon_ = icon; }

    [[nodiscard]] int Taps() const { return taps_; }
    // Stores the count and shows it on the bar and the text.
    void SetTaps(int taps);
    [[nodiscard]] bool IsTapping() const { return tapping_; }

    void OnButtonTap();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    void PlaceDoubleBoostIcon(int record);
    engine::Routine Countdown();
    engine::Routine Tapping();
    void Judge();

    engine::ObjectRef<UIBlitz> blitz_;
    engine::ObjectRef<engine::Text> tapCountText_;
    engine::ObjectRef<engine::Text> previousAttemptText_;
    engine::ObjectRef<engine::Text> countdownText_;
    engine::ObjectRef<engine::Text> timeLeftText_;
    engine::ObjectRef<engine::GameObject> countdownRoot_;
    engine::ObjectRef<engine::GameObject> tappingRoot_;
    engine::ObjectRef<engine::Button> tapButton_;
    engine::ObjectRef<UIBlitzResultWindow> blitzWinWindow_;
    engine::ObjectRef<engine::GameObject> blitzLoseWindow_;
    engine::ObjectRef<engine::ProgressBar> tappingProgress_;
    engine::ObjectRef<engine::GameObject> doubleBoostIcon_;
    engine::RoutineHandle countdownRoutine_;
    engine::RoutineHandle tappingRoutine_;
    int taps_ = 0;
    bool tapping_ = false;
    // Whether Awake found every reference; a release build keeps the window inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
