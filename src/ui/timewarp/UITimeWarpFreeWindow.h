#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "numbers/BigNumber.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

// The free warp's offer in the time-warp window. Each time it is shown it computes the warp's
// cash and keeps it; taking the warp hands that amount to the receive window.
class UITimeWarpFreeWindow final : public engine::Component {
public:
    // Raised when the free warp is taken.
    engine::Event<> OnTimeWarpUse;

    // All set by BuildTimeWarp before the offer starts; the widgets must live as long as it.
    void SetWarpSeconds(int seconds) { warpSeconds_ = seconds; }
    void SetEarningsText(engine::Text* text) { earningsText_ = text; }
    // Bound to OnActivateClick when the offer starts.
    void SetActivateButton(engine::Button* button) { activateButton_ = button; }
    void SetReceiveTimeWarpWindow(UITimeWarpReceiveWindow* window) { receiveWindow_ = window; }

    [[nodiscard]] int WarpSeconds() const { return warpSeconds_; }
    // The amount on offer, as computed when the offer was last shown.
    [[nodiscard]] const BigNumber& Earnings() const { return earnings_; }

    // Takes the warp while the offer is shown, and hides the offer.
    void OnActivateClick();

protected:
    void OnEnable() override;
    void Start() override;

private:
    [[nodiscard]] bool IsWiredUp() const;

    int warpSeconds_ = 0;
    engine::ObjectRef<engine::Text> earningsText_;
    engine::ObjectRef<engine::Button> activateButton_;
    engine::ObjectRef<UITimeWarpReceiveWindow> receiveWindow_;
    BigNumber earnings_;
    // Whether Start found every reference; a release build keeps the offer inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
