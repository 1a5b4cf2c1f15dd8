#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"

namespace tankyard {

// One day of the daily calendar. The calendar listens to the claim button and, once it has
// taken the claim, hands it to the day of the calendar it counts as current; a day itself never
// listens, so a button left over from another day can never grant its reward.
class UIDailyReward : public engine::Component {
public:
    // Set by BuildDailyRewards before the calendar starts; it must live as long as the reward.
    void SetClaimButton(engine::Button* button) { claimButton_ = button; }
    [[nodiscard]] engine::Button* ClaimButton() const { return claimButton_.Get(); }

    // Shows or hides the claim button.
    virtual void SetCanClaim(bool canClaim);
    // Hides the claim button and grants the reward.
    void OnClaimButtonClick();

protected:
    virtual void Grant() = 0;

private:
    engine::ObjectRef<engine::Button> claimButton_;
};

}  // namespace tankyard
