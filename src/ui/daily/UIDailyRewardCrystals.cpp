#include "ui/daily/UIDailyRewardCrystals.h"

#include <string>

#include "economy/CrystalsController.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

void UIDailyRewardCrystals::Start() {
    crystalsController_ =
            GetWorld().FindObjectOfType<CrystalsController>(engine::IncludeInactive::Yes);
    if (amountText_) {
        amountText_->SetText("Crystals " + std::to_string(amount_));
    }
}

void UIDailyRewardCrystals::Grant() {
    if (engine::IsWired(*this, crystalsController_.Get(),
                        "a CrystalsController in the loaded scenes: build the game manager with "
                        "BuildGameManager")) {
        crystalsController_->AddCrystals(amount_);
    }
}

}  // namespace tankyard
