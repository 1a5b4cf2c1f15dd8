/*
 * Grants the day by searching the inventory for the boost with the configured id and adding the
 * amount to its count; an id without a match is logged as an error.
 */
#include "ui/daily/UIDailyRewardBoost.h"

#include <algorithm>
#include <limits>
#include <string>

#include "economy/ProductionBoostController.h"
#include "engine/World.h"

namespace tankyard {

void UIDailyRewardBoost::Grant() {
    for (InventoryBoost& boost :
         ProductionBoostController::Instance(GetWorld()).InventoryBoosts()) {
        if (boost.BoostId() != boostId_) {
            continue;
        }
        // Added as long long and capped at the largest int: a count of 2147483647 plus 2 stays
        // 2147483647 instead of overflowing.
        const long long count = static_cast<long long>(boost.Count()) + amount_;
        boost.SetCount(
                static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max())));
        if (rewardAnimation_) {
            // Switched off first, so that the object is activated anew even when an earlier claim
            // left it active.
            rewardAnimation_->SetActive(false);
            rewardAnimation_->SetActive(true);
        }
        return;
    }
    GetWorld().GetLog().Error("UIDailyRewardBoost :: No inventory boost has the id " +
                              std::to_string(boostId_) +
                              ", so the day grants nothing: give it an id of the boost panel's "
                              "inventory in BuildDailyRewards.");
}

}  // namespace tankyard
