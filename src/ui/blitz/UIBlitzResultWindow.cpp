/*
 * Pays out a won blitz game. ShowWin grants the boost and, for a new record, the time warp, then
 * sets the matching message and only then activates the window.
 */
#include "ui/blitz/UIBlitzResultWindow.h"

#include <limits>

#include "economy/ProductionBoostController.h"
#include "engine/Wiring.h"
#include "ui/timewarp/UITimeWarp.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

void UIBlitzResultWindow::ShowWin(bool grantSecondPrize) {
    grantSecondPrize_ = grantSecondPrize;
    GrantBoost();
    if (grantSecondPrize_) {
        GrantTimeWarp();
    }
    if (timeWarpIcon_) {
        timeWarpIcon_->SetActive(grantSecondPrize_);
    }
    if (bothPrizesMessage_ && firstPrizeOnlyMessage_) {
        bothPrizesMessage_->SetActive(grantSecondPrize_);
        firstPrizeOnlyMessage_->SetActive(!grantSecondPrize_);
    }
    GetGameObject().SetActive(true);
}

void UIBlitzResultWindow::GrantBoost() {
    InventoryBoost& boost = ProductionBoostController::Instance(GetWorld()).FREE_BOOST();
    // At the largest int the count stays as it is, since adding one would overflow.
    if (boost.Count() < std::numeric_limits<int>::max()) {
        boost.SetCount(boost.Count() + 1);
    }
    if (rewardAnimation_) {
        // Switched off first so that it is enabled anew even if an earlier win left it active.
        rewardAnimation_->SetActive(false);
        rewardAnimation_->SetActive(true);
    }
}

void UIBlitzResultWindow::GrantTimeWarp() {
    // The boost has been granted by now, so a missing receive window costs only the warp.
    if (engine::IsWired(*this, receiveWindow_.Get(),
                        "the time warp's receive window: build the time warp before the blitz "
                        "game")) {
        receiveWindow_->Show(timeWarpDuration_,
                             UITimeWarp::CalculateTimeWarp(GetWorld(), timeWarpDuration_));
    }
}

}  // namespace tankyard
