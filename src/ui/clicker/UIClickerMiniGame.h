#pragma once

#include <string>

#include "economy/ProductionIncreaseSource.h"
#include "effects/SimpleEmitObject.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "numbers/Timestamp.h"

namespace tankyard {

class MoneyController;

// The recurring tapping challenge. Every challengeDelay seconds of engine time a window offers
// the player to tap the challenge button challengeClicks times; the offer closes by itself after
// challengeSkipTime seconds. The first tap starts a countdown from challengeTime and is not
// counted; the player then has challengeTime + 1 seconds. Enough taps earn a production
// increase of challengeRewardBoost for boostDuration minutes, measured on the UTC clock from
// ChallengePassedTime and paid by the MoneyController's tick; too few show "Too slow!". Either
// way the next offer follows challengeDelay seconds after the result.
//
// The window is a child of the component's object, which must stay active: hiding the object
// would stop the offer cycle for good.
class UIClickerMiniGame final : public ProductionIncreaseSource {
public:
    // All set by BuildClickerMiniGame before the component starts; the window and the widgets
    // must live as long as the component.
    void SetChallengeWindow(engine::GameObject* window) { challengeWindow_ = window; }
    void SetClicksCounter(engine::Text* text) { clicksCounter_ = text; }
    void SetTimerText(engine::Text* text) { timerText_ = text; }
    void SetSkipButtonText(engine::Text* text) { skipButtonText_ = text; }
    // Fills with the counted taps towards challengeClicks.
    void SetClicksBar(engine::ProgressBar* bar) { clicksBar_ = bar; }
    // Empty until a result, then the factor won, "x3", or the taps made, "29 / 30".
    void SetResultBadge(engine::Text* text) { resultBadge_ = text; }
    // Bound when the component starts.
    void SetChallengeButton(engine::Button* button) { challengeButton_ = button; }
    void SetSkipButton(engine::Button* button) { skipButton_ = button; }
    // Shown over the result when the challenge is won.
    void SetWinEffect(SimpleEmitObject* effect) { winEffect_ = effect; }

    // The time of the last successful challenge; the zero stamp before the first.
    [[nodiscard]] Timestamp ChallengePassedTime() const { return challengePassedTime_; }
    void SetChallengePassedTime(Timestamp time) { challengePassedTime_ = time; }
    // challengeRewardBoost while fewer than boostDuration minutes have passed on the UTC clock
    // since ChallengePassedTime, otherwise 1.
    [[nodiscard]] int ProductionIncrease() const override;

    // Shows the offer: the instruction, the skip and the challenge buttons.
    void OpenChallengeWindow();
    // A tap of the challenge button: the first starts the countdown, the others are counted.
    void OnChallengeButtonStartClick();
    // During an offer or a challenge, skips it and starts a new wait; after a result, only
    // closes the window, since the next wait already runs.
    void OnSkipButtonClick();

protected:
    // Binds the buttons, becomes the MoneyController's production increase and starts the
    // first wait.
    void Start() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    void StartOfferCycle();
    engine::Routine MiniGameWaitTimer();
    engine::Routine MiniGameClickTimer();
    void ShowOfferTimeLeft(int seconds);
    void ShowClicks();
    void ShowResult();
    void ShowTooSlow();
    // Records the time of the success, from which the production increase runs.
    void ShowSuccess();
    [[nodiscard]] Timestamp Now() const;

    // The challenge's numbers.
    int challengeRewardBoost_ = 3;
    int boostDurationMinutes_ = 2;
    int challengeTimeSeconds_ = 5;
    int challengeClicks_ = 30;
    int challengeSkipTimeSeconds_ = 10;
    double challengeDelaySeconds_ = 300;
    engine::ObjectRef<engine::GameObject> challengeWindow_;
    engine::ObjectRef<engine::Text> clicksCounter_;
    engine::ObjectRef<engine::Text> timerText_;
    engine::ObjectRef<engine::Text> skipButtonText_;
    engine::ObjectRef<engine::ProgressBar> clicksBar_;
    engine::ObjectRef<engine::Text> resultBadge_;
    engine::ObjectRef<engine::Button> challengeButton_;
    engine::ObjectRef<engine::Button> skipButton_;
    engine::ObjectRef<SimpleEmitObject> winEffect_;
    engine::ObjectRef<MoneyController> moneyController_;
    Timestamp challengePassedTime_;
    int clicks_ = 0;
    bool challengeStarted_ = false;
    // Whether the window shows a result, so that the skip button only closes it.
    bool resultShown_ = false;
};

}  // namespace tankyard
