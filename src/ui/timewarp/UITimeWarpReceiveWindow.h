#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "numbers/BigNumber.h"

namespace tankyard {

class AudioManager;
class MoneyController;

// The window every time warp ends in, the warp window's offers as well as the daily rewards', the
// prize wheel's and the blitz game's: it names the warp, shows its cash and credits it once, when
// the player closes it. The amount is the caller's, computed when its offer was shown, and it is
// handed over only when the warp is taken, so one offer can never pay another's amount.
//
// The component sits on an object that is always active; the window below it comes and goes.
class UITimeWarpReceiveWindow final : public engine::Component {
public:
    static constexpr std::string_view SOUND = "BuyUpgradeCompleteSound";

    // All set by BuildTimeWarp before the component awakes; they must live as long as it.
    void SetWindow(engine::GameObject* window) { window_ = window; }
    void SetEarningsText(engine::Text* text) { earningsText_ = text; }
    void SetTimeWarpText(engine::Text* text) { timeWarpText_ = text; }
    // Bound to OnCloseClick when the component awakes.
    void SetCloseButton(engine::Button* button) { closeButton_ = button; }

    // Shows the window with a warp of timeWarpDuration seconds that pays earnings, and plays the
    // sound. A warp still waiting in the window is credited first, so that none is lost when two
    // arrive before the player closes it. An amount below 0 is logged and counts as 0.
    void Show(int timeWarpDuration, const BigNumber& earnings);
    // The warp shown last, in seconds.
    [[nodiscard]] int TimeWarpDuration() const { return timeWarpDuration_; }
    // The amount still to be credited; 0 once it has been.
    [[nodiscard]] const BigNumber& Earnings() const { return earnings_; }
    [[nodiscard]] bool IsOpen() const;

    // The close control: credits the amount, clears it and hides the window.
    void OnCloseClick();

protected:
    // Finds the money controller and the audio manager in the loaded scenes, so that a warp shown
    // by another component's Start already finds them.
    void Awake() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    void Credit();

    engine::ObjectRef<engine::GameObject> window_;
    engine::ObjectRef<engine::Text> earningsText_;
    engine::ObjectRef<engine::Text> timeWarpText_;
    engine::ObjectRef<engine::Button> closeButton_;
    engine::ObjectRef<MoneyController> moneyController_;
    engine::ObjectRef<AudioManager> audioManager_;
    int timeWarpDuration_ = 0;
    BigNumber earnings_;
    // Whether Awake found every reference; a release build keeps the window inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
