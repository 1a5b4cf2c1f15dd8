/*
 * Runs the tapping challenge as two routines that hand over to each other. MiniGameWaitTimer
 * waits, opens the offer and counts it down; the first tap sets challengeStarted_ and starts
 * MiniGameClickTimer, and the wait routine ends when it next sees that flag. The click timer shows
 * the result and starts a new wait, as do a skip and an offer that runs out. A success only stores
 * its time, from which ProductionIncrease works out the factor whenever it is asked.
 */
#include "ui/clicker/UIClickerMiniGame.h"

#include <chrono>
#include <initializer_list>
#include <string_view>

#include "economy/MoneyController.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

namespace {

constexpr const char* SKIP = "SKIP";
constexpr const char* CLOSE = "CLOSE";
// The palette's income green, for the factor a success wins.
constexpr const char* WON_COLOR_TAG = "<color=#95d661ff>";

// The pieces one after the other. Texts are built by appending, since GCC 12 at -O3 takes
// "literal" + std::string&& for overlapping copies and warns.
std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) {
        text += piece;
    }
    return text;
}

}  // namespace

void UIClickerMiniGame::Start() {
    moneyController_ = GetWorld().FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    // With a reference missing, no button is bound and no wait starts, so the methods below can
    // use the widgets unchecked. The win effect is not part of this check.
    if (!IsWiredUp()) {
        return;
    }
    Listen(challengeButton_->onClick, &UIClickerMiniGame::OnChallengeButtonStartClick);
    Listen(skipButton_->onClick, &UIClickerMiniGame::OnSkipButtonClick);
    clicksBar_->SetMaxValue(static_cast<float>(challengeClicks_));
    moneyController_->SetProductionIncreaseSource(this);
    StartOfferCycle();
}

bool UIClickerMiniGame::IsWiredUp() const {
    using engine::IsWired;
    constexpr const char* BUILD = ": build the challenge with BuildClickerMiniGame";
    return IsWired(*this, challengeWindow_.Get(), std::string("the challenge window") + BUILD) &&
           IsWired(*this, clicksCounter_.Get(), std::string("the clicks counter") + BUILD) &&
           IsWired(*this, timerText_.Get(), std::string("the timer text") + BUILD) &&
           IsWired(*this, skipButtonText_.Get(), std::string("the skip button's text") + BUILD) &&
           IsWired(*this, clicksBar_.Get(), std::string("the clicks bar") + BUILD) &&
           IsWired(*this, resultBadge_.Get(), std::string("the result badge") + BUILD) &&
           IsWired(*this, challengeButton_.Get(), std::string("the challenge button") + BUILD) &&
           IsWired(*this, skipButton_.Get(), std::string("the skip button") + BUILD) &&
           IsWired(*this, moneyController_.Get(),
                   "a MoneyController in the loaded scenes: build the game manager with "
                   "BuildGameManager");
}

int UIClickerMiniGame::ProductionIncrease() const {
    const std::chrono::minutes boostDuration(boostDurationMinutes_);
    // A success at 12:00:00 gives 3 up to 12:01:59 and 1 from 12:02:00 on, as the comparison is
    // strict.
    return Now() - challengePassedTime_ < boostDuration ? challengeRewardBoost_ : 1;
}

// The last result may still be on screen when the next offer comes, so every text, the bar and
// both buttons are set again. challengeStarted_ is not reset here: ShowResult and
// OnSkipButtonClick clear it before they start the next wait.
void UIClickerMiniGame::OpenChallengeWindow() {
    clicks_ = 0;
    clicksBar_->SetValue(0);
    resultShown_ = false;
    clicksCounter_->SetText(Joined({"x", std::to_string(challengeRewardBoost_), " BOOST - tap ",
                                    std::to_string(challengeClicks_), " times in ",
                                    std::to_string(challengeTimeSeconds_), " seconds"}));
    timerText_->SetText("");
    resultBadge_->SetText("");
    challengeWindow_->SetActive(true);
    skipButtonText_->SetText(SKIP);
    skipButton_->GetGameObject().SetActive(true);
    challengeButton_->GetGameObject().SetActive(true);
}

void UIClickerMiniGame::OnChallengeButtonStartClick() {
    // The starting tap leaves clicks_ at 0 and shows "Taps: 0" in place of the instruction, so a
    // win of 30 counted taps takes 31 in all.
    if (!challengeStarted_) {
        challengeStarted_ = true;
        StartRoutine(MiniGameClickTimer());
    } else {
        skipButton_->GetGameObject().SetActive(false);
        ++clicks_;
    }
    ShowClicks();
}

void UIClickerMiniGame::ShowClicks() {
    clicksCounter_->SetText(Joined({"Taps: ", std::to_string(clicks_)}));
    clicksBar_->SetValue(static_cast<float>(clicks_));
}

void UIClickerMiniGame::OnSkipButtonClick() {
    challengeWindow_->SetActive(false);
    if (resultShown_) {
        return;
    }
    // Ends the offer's countdown, or the click timer if the first tap was already made. Left
    // running, either would later start a wait of its own beside the one started below. The return
    // above keeps a closed result from restarting the wait that already runs.
    StopAllRoutines();
    challengeStarted_ = false;
    StartOfferCycle();
}

void UIClickerMiniGame::StartOfferCycle() {
    StartRoutine(MiniGameWaitTimer());
}

engine::Routine UIClickerMiniGame::MiniGameWaitTimer() {
    co_await engine::WaitForSeconds{challengeDelaySeconds_};
    OpenChallengeWindow();
    for (int remaining = challengeSkipTimeSeconds_; remaining > 0; --remaining) {
        ShowOfferTimeLeft(remaining);
        co_await engine::WaitForSeconds{1};
        // Checked after the pause and before the next ShowOfferTimeLeft, so the offer's countdown
        // does not write over the challenge's time. It also lets a tap in the offer's last second
        // keep the window open.
        if (challengeStarted_) {
            co_return;
        }
    }
    challengeWindow_->SetActive(false);
    StartOfferCycle();
}

engine::Routine UIClickerMiniGame::MiniGameClickTimer() {
    // Counts 5, 4, 3, 2, 1, 0 with a second after each, which makes six seconds of tapping.
    for (int timeLeft = challengeTimeSeconds_; timeLeft >= 0; --timeLeft) {
        timerText_->SetText(Joined({"Time left: ", std::to_string(timeLeft)}));
        co_await engine::WaitForSeconds{1};
    }
    ShowResult();
    StartOfferCycle();
}

void UIClickerMiniGame::ShowOfferTimeLeft(int seconds) {
    timerText_->SetText(
            Joined({"You will miss the challenge in: ", std::to_string(seconds), " sec."}));
}

void UIClickerMiniGame::ShowResult() {
    challengeButton_->GetGameObject().SetActive(false);
    // Must be cleared before the next offer: a flag left set would end that offer's countdown
    // after one second and count its first tap without starting a timer.
    challengeStarted_ = false;
    resultShown_ = true;
    if (clicks_ < challengeClicks_) {
        ShowTooSlow();
    } else {
        ShowSuccess();
    }
    // 300 seconds read as 5 minutes; the cast drops a part of a minute, so 90 seconds would read
    // as 1.
    const int delayMinutes = static_cast<int>(challengeDelaySeconds_ / 60);
    timerText_->SetText(Joined({"Next challenge in ", std::to_string(delayMinutes), " min."}));
    skipButtonText_->SetText(CLOSE);
    skipButton_->GetGameObject().SetActive(true);
}

void UIClickerMiniGame::ShowTooSlow() {
    clicksCounter_->SetText("Too slow!");
    resultBadge_->SetText(
            Joined({std::to_string(clicks_), " / ", std::to_string(challengeClicks_)}));
}

void UIClickerMiniGame::ShowSuccess() {
    challengePassedTime_ = Now();
    const std::string boost = std::to_string(challengeRewardBoost_);
    clicksCounter_->SetText(Joined({"Success! Production x", boost, " for ",
                                    std::to_string(boostDurationMinutes_), " min."}));
    resultBadge_->SetText(Joined({WON_COLOR_TAG, "x", boost, "</color>"}));
    if (winEffect_) {
        winEffect_->EmitInstance();
    }
}

Timestamp UIClickerMiniGame::Now() const {
    return Timestamp::FromTicks(GetWorld().GetClock().UtcNowTicks());
}

}  // namespace tankyard
