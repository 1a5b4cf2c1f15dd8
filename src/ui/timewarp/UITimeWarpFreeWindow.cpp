/*
 * Hands over the free warp in one click: the click tells UITimeWarp through OnTimeWarpUse, passes
 * the amount computed on enabling to the receive window and hides the offer.
 */
#include "ui/timewarp/UITimeWarpFreeWindow.h"

#include "engine/Wiring.h"
#include "numbers/MathUtils.h"
#include "services/AnalyticsEvents.h"
#include "ui/timewarp/UITimeWarp.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

void UITimeWarpFreeWindow::OnEnable() {
    earnings_ = UITimeWarp::CalculateTimeWarp(GetWorld(), warpSeconds_);
    if (earningsText_) {
        earningsText_->SetText(MathUtils::PrefixBigNumber(earnings_));
    }
}

void UITimeWarpFreeWindow::Start() {
    wired_ = IsWiredUp();
    if (wired_) {
        Listen(activateButton_->onClick, &UITimeWarpFreeWindow::OnActivateClick);
    }
}

bool UITimeWarpFreeWindow::IsWiredUp() const {
    using engine::IsWired;
    return IsWired(*this, earningsText_.Get(),
                   "the earnings text: build the window with BuildTimeWarp") &&
           IsWired(*this, activateButton_.Get(),
                   "the activate button: build the window with BuildTimeWarp") &&
           IsWired(*this, receiveWindow_.Get(),
                   "the receive window: build the window with BuildTimeWarp");
}

void UITimeWarpFreeWindow::OnActivateClick() {
    // Once the end of this method has hidden the offer, a further click stops here, so one showing
    // pays one warp.
    if (!wired_ || !IsActiveAndEnabled()) {
        return;
    }
    // UITimeWarp answers by moving the next free time two days on; otherwise its next Update would
    // show this offer again.
    OnTimeWarpUse.Raise();
    AnalyticsEvents::use_timeWarp.Raise();
    receiveWindow_->Show(warpSeconds_, earnings_);
    GetGameObject().SetActive(false);
}

}  // namespace tankyard
