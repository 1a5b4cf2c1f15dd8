/*
 * Keeps the cash and crystal labels in step with their controllers. Start finds both controllers
 * and subscribes to their text events; from then on each event carries the new text straight to
 * its label.
 */
#include "scenes/UICurrencyTexts.h"

#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "engine/World.h"

namespace tankyard {

void UICurrencyTexts::Start() {
    moneyController_ = GetWorld().FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    crystalsController_ =
            GetWorld().FindObjectOfType<CrystalsController>(engine::IncludeInactive::Yes);
    // The event tells only of later changes, so the current text is also shown once here; without
    // that the label would keep its old text until the next change.
    if (moneyController_) {
        Listen(moneyController_->UserMoneyTextChanged, &UICurrencyTexts::ShowCash);
        ShowCash(moneyController_->UserMoneyText());
    }
    if (crystalsController_) {
        Listen(crystalsController_->CrystalsTextChanged, &UICurrencyTexts::ShowCrystals);
        ShowCrystals(crystalsController_->CrystalsText());
    }
}

void UICurrencyTexts::ShowCash(const std::string& text) {
    if (cashText_) {
        cashText_->SetText(text);
    }
}

void UICurrencyTexts::ShowCrystals(const std::string& text) {
    if (crystalsText_) {
        crystalsText_->SetText(text);
    }
}

}  // namespace tankyard
