/*
 * Runs one round of a tapping game and decides which result window follows. OnEnable resets the
 * round and starts Countdown, Countdown starts Tapping, and Tapping ends in Judge, which hides the
 * window, so that enabling it again begins the next round. The routines and the button's handler
 * share taps_ and tapping_: Tapping opens and closes the time for tapping, the handler adds to the
 * count. OnEnable does nothing unless Awake has found the references wired, so they must be set
 * before Awake.
 */
#include "ui/blitz/UIBlitzTapWindow.h"

#include <algorithm>
#include <chrono>
#include <string>

#include <glm/common.hpp>

#include "engine/Wiring.h"
#include "engine/ui/RectTransform.h"
#include "services/AnalyticsEvents.h"
#include "ui/blitz/UIBlitz.h"
#include "ui/blitz/UIBlitzResultWindow.h"

namespace tankyard {

namespace {

constexpr int COUNTDOWN_FROM = 3;
// Beating the record by this many taps wins the time warp too.
constexpr int SECOND_PRIZE_MARGIN = 5;

std::string WithNumber(const char* before, long long number, const char* after) {
    std::string text = before;
    text += std::to_string(number);
    text += after;
    return text;
}

}  // namespace

void UIBlitzTapWindow::Awake() {
    wired_ = IsWiredUp();
    if (wired_) {
        Listen(tapButton_->onClick, &UIBlitzTapWindow::OnButtonTap);
    }
}

// Stops at the first missing reference. The previous attempt text and the double boost icon are
// not asked for, so code that uses them has to test them first.
bool UIBlitzTapWindow::IsWiredUp() const {
    using engine::IsWired;
    constexpr const char* BUILD = ": build the blitz game with BuildBlitz";
    return IsWired(*this, blitz_.Get(), std::string("the blitz game") + BUILD) &&
           IsWired(*this, tapCountText_.Get(), std::string("the tap count") + BUILD) &&
           IsWired(*this, countdownText_.Get(), std::string("the countdown") + BUILD) &&
           IsWired(*this, timeLeftText_.Get(), std::string("the time left") + BUILD) &&
           IsWired(*this, countdownRoot_.Get(), std::string("the countdown view") + BUILD) &&
           IsWired(*this, tappingRoot_.Get(), std::string("the tapping view") + BUILD) &&
           IsWired(*this, tapButton_.Get(), std::string("the tap button") + BUILD) &&
           IsWired(*this, blitzWinWindow_.Get(), std::string("the win window") + BUILD) &&
           IsWired(*this, blitzLoseWindow_.Get(), std::string("the lose window") + BUILD) &&
           IsWired(*this, tappingProgress_.Get(), std::string("the progress bar") + BUILD);
}

void UIBlitzTapWindow::SetTaps(int taps) {
    taps_ = taps;
    if (tappingProgress_) {
        tappingProgress_->SetValue(static_cast<float>(taps));
    }
    if (tapCountText_) {
        tapCountText_->SetText(std::to_string(taps));
    }
}

void UIBlitzTapWindow::OnEnable() {
    if (!wired_) {
        return;
    }
    // A round cut short may have left either routine waiting; unless both are stopped, it could
    // run beside the new one and judge the same taps.
    StopRoutine(countdownRoutine_);
    StopRoutine(tappingRoutine_);
    tapping_ = false;
    const int record = blitz_->PreviousAttemptTaps();
    blitz_->MarkBlitzStarted();
    if (previousAttemptText_) {
        previousAttemptText_->SetText(WithNumber("Your previous record: ", record, ""));
    }
    // A record of 40 gives a bar of 45 taps, or of TAPS_TO_BEAT taps if that is more, so the bar
    // of a first round with record 0 still reaches the winning count.
    tappingProgress_->SetMaxValue(
            static_cast<float>(std::max(record + SECOND_PRIZE_MARGIN, UIBlitz::TAPS_TO_BEAT)));
    SetTaps(0);
    PlaceDoubleBoostIcon(record);
    countdownRoutine_ = StartRoutine(Countdown());
}

// The marker stands at the point of the bar where the taps reach the record's winning count:
// there when the bar is longer than that, at the bar's end otherwise.
void UIBlitzTapWindow::PlaceDoubleBoostIcon(int record) {
    if (!doubleBoostIcon_) {
        return;
    }
    auto* marker = doubleBoostIcon_->GetComponent<engine::RectTransform>();
    const auto* bar = tappingProgress_->GetGameObject().GetComponent<engine::RectTransform>();
    if (marker == nullptr || bar == nullptr) {
        return;
    }
    const float y = marker->AnchoredPosition().y;
    const float width = bar->SizeDelta().x;
    // x counts back from the bar's right end: a width of 200 and a factor of 0.75 give -50.
    const glm::vec2 start{-width, y};
    const glm::vec2 end{0, y};
    // A record of 0 or more keeps the divisor at 5 or above, and the limit of 1 holds the marker
    // at the right end when TAPS_TO_BEAT is the larger number.
    const float factor = std::clamp(static_cast<float>(UIBlitz::TAPS_TO_BEAT) /
                                            static_cast<float>(record + SECOND_PRIZE_MARGIN),
                                    0.0f, 1.0f);
    marker->SetAnchoredPosition(glm::mix(start, end, factor));
}

engine::Routine UIBlitzTapWindow::Countdown() {
    tappingRoot_->SetActive(false);
    countdownRoot_->SetActive(true);
    for (int digit = COUNTDOWN_FROM; digit >= 0; --digit) {
        countdownText_->SetText(std::to_string(digit));
        co_await engine::WaitForSeconds{1.0};
    }
    tappingRoutine_ = StartRoutine(Tapping());
}

engine::Routine UIBlitzTapWindow::Tapping() {
    countdownRoot_->SetActive(false);
    tappingRoot_->SetActive(true);
    tapping_ = true;
    const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(UIBlitz::BLITZ_TAPPING_TIME).count();
    // The last label, 0s, also stays for a second in which taps still count, since tapping_ falls
    // only after the loop.
    for (long long left = seconds; left >= 0; --left) {
        timeLeftText_->SetText(WithNumber("Time left: ", left, "s"));
        co_await engine::WaitForSeconds{1.0};
    }
    tapping_ = false;
    Judge();
}

void UIBlitzTapWindow::OnButtonTap() {
    if (tapping_ && taps_ < UIBlitz::MAX_RECORD) {
        SetTaps(taps_ + 1);
    }
}

// The record stays below MAX_RECORD and the taps too, so neither the sum nor the difference
// below can overflow.
void UIBlitzTapWindow::Judge() {
    const int record = blitz_->PreviousAttemptTaps();
    const int taps = taps_;
    GetGameObject().SetActive(false);
    // Equalling the record wins, provided it is at least TAPS_TO_BEAT.
    if (taps < std::max(record, UIBlitz::TAPS_TO_BEAT)) {
        AnalyticsEvents::blitz_lose.Raise();
        blitzLoseWindow_->SetActive(true);
        return;
    }
    // A first win, with a record of 0, never earns the second prize. Against a record of 40, a
    // winning count of 44 earns one prize and 45 earns both.
    const bool secondPrize = record > 0 && taps - record >= SECOND_PRIZE_MARGIN;
    (secondPrize ? AnalyticsEvents::blitz_win_double_prize
                 : AnalyticsEvents::blitz_win_single_prize)
            .Raise();
    if (taps >= record) {
        blitz_->SetPreviousAttemptTaps(taps);
    }
    blitzWinWindow_->ShowWin(secondPrize);
}

}  // namespace tankyard
