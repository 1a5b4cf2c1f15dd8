/*
 * Keeps the hub's cash and crystal texts in step with their controllers through change events
 * instead of reading them every frame. Start finds the controllers, subscribes to both and shows
 * the present texts through the same two handlers.
 */
#include "ui/hub/UICurrencyTexts.h"

#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

void UICurrencyTexts::Start() {
    moneyController_ = GetWorld().FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    crystalsController_ =
            GetWorld().FindObjectOfType<CrystalsController>(engine::IncludeInactive::Yes);
    // Returning here leaves both events without a listener, so ShowCash and ShowCrystals can use
    // their texts without testing them.
    if (!IsWiredUp()) {
        return;
    }
    Listen(moneyController_->UserMoneyTextChanged, &UICurrencyTexts::ShowCash);
    // The label is built empty and the event reports changes, so the present balance has to be
    // shown directly once.
    ShowCash(moneyController_->UserMoneyText());
    Listen(crystalsController_->CrystalsTextChanged, &UICurrencyTexts::ShowCrystals);
    ShowCrystals(crystalsController_->CrystalsText());
}

bool UICurrencyTexts::IsWiredUp() const {
    using engine::IsWired;
    return IsWired(*this, cashText_.Get(), "the cash text: build the hub with BuildHub") &&
           IsWired(*this, crystalsText_.Get(), "the crystals text: build the hub with BuildHub") &&
           IsWired(*this, moneyController_.Get(),
                   "a MoneyController in the loaded scenes: build the game manager with "
                   "BuildGameManager") &&
           IsWired(*this, crystalsController_.Get(),
                   "a CrystalsController in the loaded scenes: build the game manager with "
                   "BuildGameManager");
}

void UICurrencyTexts::ShowCash(const std::string& text) {
    cashText_->SetText(text);
}

void UICurrencyTexts::ShowCrystals(const std::string& text) {
    crystalsText_->SetText(text);
}

}  // namespace tankyard
