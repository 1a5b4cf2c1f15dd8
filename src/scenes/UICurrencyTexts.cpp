#include "scenes/UICurrencyTexts.h"

#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "engine/World.h"

namespace tankyard {

void UICurrencyTexts::Start() {
    moneyController_ = GetWorld().FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    crystalsController_ =
            GetWorld().FindObjectOfType<CrystalsController>(engine::IncludeInactive::Yes);
    if (moneyController_) {
        moneyController_->UserMoneyTextChanged.Add(this, &UICurrencyTexts::ShowCash);
        ShowCash(moneyController_->UserMoneyText());
    }
    if (crystalsController_) {
        crystalsController_->CrystalsTextChanged.Add(this, &UICurrencyTexts::ShowCrystals);
        ShowCrystals(crystalsController_->CrystalsText());
    }
}

void UICurrencyTexts::OnDestroy() {
    if (moneyController_) {
        moneyController_->UserMoneyTextChanged.Remove(this, &UICurrencyTexts::ShowCash);
    }
    if (crystalsController_) {
        crystalsController_->CrystalsTextChanged.Remove(this, &UICurrencyTexts::ShowCrystals);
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
