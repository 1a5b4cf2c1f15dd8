/*
 * Both ways of changing the count end in SetCrystals, which stores the result and raises the
 * rebuilt text, so the display follows each change.
 */
#include "economy/CrystalsController.h"

#include "services/AnalyticsEvents.h"

namespace tankyard {

void CrystalsController::SetCrystals(int amount) {
    crystals_ = amount;
    UpdateVisuals();
}

void CrystalsController::AddCrystals(int amount) {
    SetCrystals(crystals_ + amount);
}

void CrystalsController::SpendCrystals(int amount) {
    SetCrystals(crystals_ - amount);
}

void CrystalsController::BuyCrystals(int amount) {
    AddCrystals(amount);
    // Raised after the crystals are added, so a listener reading the count sees the new total.
    AnalyticsEvents::buy_crystals_X.Raise(amount);
}

void CrystalsController::UpdateVisuals() {
    crystalsText_ = std::to_string(crystals_);
    CrystalsTextChanged.Raise(crystalsText_);
}

}  // namespace tankyard
