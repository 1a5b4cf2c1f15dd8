/*
 * Pays a time warp day by passing the duration in seconds, and the result calculated from it at
 * the moment of the grant, to the receive window.
 */
#include "ui/daily/UIDailyRewardTimeWarp.h"

#include "engine/Wiring.h"
#include "ui/timewarp/UITimeWarp.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

void UIDailyRewardTimeWarp::Grant() {
    if (engine::IsWired(*this, receiveWindow_.Get(),
                        "the time warp's receive window: build the time warp before the daily "
                        "rewards")) {
        receiveWindow_->Show(duration_, UITimeWarp::CalculateTimeWarp(GetWorld(), duration_));
    }
}

}  // namespace tankyard
