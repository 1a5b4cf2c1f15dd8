#include "ui/daily/UIDailyRewardCrystals.h"

#include <string>

#include "economy/CrystalsController.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

void UIDailyRewardCrystals::Start() {
    if (amountText_) {
        amountText_->SetText("Crystals " + std::to_string(amount_));
    }
}

// The controller is looked up at the claim: a day's row may not have started yet when the
// calendar, which claims it, closes the window it lies in.
void UIDailyRewardCrystals::Grant() {
    if (!crystalsController_) {
        crystalsController_ =
                GetWorld().FindObjectOfType<CrystalsController>(engine::IncludeInactive::Yes);
    }
    if (engine::IsWired(*this, crystalsController_.Get(),
                        "a CrystalsController in the loaded scenes: build the game manager with "
                        "BuildGameManager")) {
        crystalsController_->AddCrystals(amount_);
    }
}

}  // namespace tankyard
