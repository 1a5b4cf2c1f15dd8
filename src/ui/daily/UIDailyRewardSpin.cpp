/*
 * Pays a spin day by adding its number of free spins to the prize wheel, provided a wheel is
 * connected.
 */
#include "ui/daily/UIDailyRewardSpin.h"

#include "engine/Wiring.h"
#include "ui/wheel/UIRoulette.h"

namespace tankyard {

void UIDailyRewardSpin::Grant() {
    if (engine::IsWired(*this, roulette_.Get(),
                        "the prize wheel: build the wheel before the daily rewards")) {
        roulette_->AddFreeSpins(amount_);
    }
}

}  // namespace tankyard
