/*
 * A click hides the claim button through the virtual SetCanClaim first, then lets the subclass
 * grant its reward.
 */
#include "ui/daily/UIDailyReward.h"

#include "engine/GameObject.h"

namespace tankyard {

void UIDailyReward::SetCanClaim(bool canClaim) {
    if (claimButton_) {
        claimButton_->GetGameObject().SetActive(canClaim);
    }
}

void UIDailyReward::OnClaimButtonClick() {
    SetCanClaim(false);
    Grant();
}

}  // namespace tankyard
