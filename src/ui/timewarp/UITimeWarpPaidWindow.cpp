/*
 * Pays a warp in two steps driven by the video button: its click is only counted, and its later
 * reward event passes the amount computed on enabling to the receive window. Start binds both
 * handlers once the references are found.
 */
#include "ui/timewarp/UITimeWarpPaidWindow.h"

#include "engine/Wiring.h"
#include "numbers/MathUtils.h"
#include "services/AnalyticsEvents.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/timewarp/UITimeWarp.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

void UITimeWarpPaidWindow::OnEnable() {
    earnings_ = UITimeWarp::CalculateTimeWarp(GetWorld(), warpSeconds_);
    if (earningsText_) {
        earningsText_->SetText(MathUtils::PrefixBigNumber(earnings_));
    }
}

void UITimeWarpPaidWindow::Start() {
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    Listen(watchAdButton_->OnClick, &UITimeWarpPaidWindow::OnWatchAdClick);
    Listen(watchAdButton_->OnAdWatched, &UITimeWarpPaidWindow::OnAdWatched);
}

bool UITimeWarpPaidWindow::IsWiredUp() const {
    using engine::IsWired;
    return IsWired(*this, earningsText_.Get(),
                   "the earnings text: build the window with BuildTimeWarp") &&
           IsWired(*this, watchAdButton_.Get(),
                   "the video button: build the window with BuildTimeWarp") &&
           IsWired(*this, receiveWindow_.Get(),
                   "the receive window: build the window with BuildTimeWarp");
}

void UITimeWarpPaidWindow::OnWatchAdClick() {
    AnalyticsEvents::use_timeWarp.Raise();
}

void UITimeWarpPaidWindow::OnAdWatched() {
    if (!wired_) {
        return;
    }
    AnalyticsEvents::ad_watched_timeWarp.Raise();
    // The amount is the one computed when the offer was enabled, so production gained since then
    // doesn't change it.
    receiveWindow_->Show(warpSeconds_, earnings_);
    // UITimeWarp's Update switches the offer on again while the free warp still waits, and
    // enabling it computes a new amount.
    GetGameObject().SetActive(false);
}

}  // namespace tankyard
