/*
 * Sells a warp for crystals. The amount is worked out when the offer is enabled, and a click then
 * compares the crystal balance with the price, spends the price and passes that same amount to the
 * receive window. No cash is credited here; that waits until the receive window is closed or is
 * given another warp.
 */
#include "ui/timewarp/UIBuyTimeWarpButton.h"

#include <string>

#include "economy/CrystalsController.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"
#include "services/AnalyticsEvents.h"
#include "ui/timewarp/UITimeWarp.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

void UIBuyTimeWarpButton::OnEnable() {
    earnings_ = UITimeWarp::CalculateTimeWarp(GetWorld(), warpSeconds_);
    // wired_ is set only in Start, so it can't be relied on here and the text is tested on its
    // own.
    if (receiveText_) {
        receiveText_->SetText(MathUtils::PrefixBigNumber(earnings_));
    }
}

void UIBuyTimeWarpButton::Start() {
    crystalsController_ =
            GetWorld().FindObjectOfType<CrystalsController>(engine::IncludeInactive::Yes);
    // The lookup must come first, because the check covers crystalsController_ as well.
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    costText_->SetText(std::to_string(cost_));
    durationText_->SetText(std::to_string(warpSeconds_));
    Listen(buyButton_->onClick, &UIBuyTimeWarpButton::OnBuyButtonClick);
}

bool UIBuyTimeWarpButton::IsWiredUp() const {
    using engine::IsWired;
    return IsWired(*this, durationText_.Get(),
                   "the duration text: build the window with BuildTimeWarp") &&
           IsWired(*this, receiveText_.Get(),
                   "the amount text: build the window with BuildTimeWarp") &&
           IsWired(*this, costText_.Get(), "the cost text: build the window with BuildTimeWarp") &&
           IsWired(*this, buyButton_.Get(),
                   "the buy button: build the window with BuildTimeWarp") &&
           IsWired(*this, receiveWindow_.Get(),
                   "the receive window: build the window with BuildTimeWarp") &&
           IsWired(*this, shopWindow_.Get(),
                   "the crystal shop window: build the window with BuildTimeWarp") &&
           IsWired(*this, crystalsController_.Get(),
                   "a CrystalsController in the loaded scenes: build the game manager with "
                   "BuildGameManager");
}

void UIBuyTimeWarpButton::OnBuyButtonClick() {
    if (!wired_) {
        return;
    }
    // A balance equal to the price is enough: at a cost of 20, 20 crystals buy the warp, while 19
    // only open the shop window, with nothing spent and no event raised.
    if (crystalsController_->Crystals() < cost_) {
        shopWindow_->SetActive(true);
        return;
    }
    AnalyticsEvents::buy_timewarp_Xs.Raise(warpSeconds_);
    crystalsController_->SpendCrystals(cost_);
    receiveWindow_->Show(warpSeconds_, earnings_);
}

}  // namespace tankyard
