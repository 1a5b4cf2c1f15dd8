/*
 * Copies the current production and build progress into the hub texts and passes clicker taps on
 * to the money controller. Start looks up both controllers, and binds the button and fills the
 * texts only if nothing is missing. From then on each UpdateUI reads the values afresh, so no
 * figure is cached here.
 */
#include "ui/hub/UIController.h"

#include <string>

#include "economy/MoneyController.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"
#include "vehicles/ProgressController.h"

namespace tankyard {

void UIController::Start() {
    moneyController_ = GetWorld().FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    progressController_ =
            GetWorld().FindObjectOfType<ProgressController>(engine::IncludeInactive::Yes);
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    Listen(clickerButton_->onClick, &UIController::OnClickerButtonClick);
    // Fills the texts at once, since BuildHub creates them empty; wired_ must already be true, or
    // the call does nothing.
    UpdateUI();
}

bool UIController::IsWiredUp() const {
    using engine::IsWired;
    // Checking stops at the first missing reference, so the later ones are not looked at.
    return IsWired(*this, progressText_.Get(), "the progress text: build the hub with BuildHub") &&
           IsWired(*this, productionText_.Get(),
                   "the production text: build the hub with BuildHub") &&
           IsWired(*this, clickerButtonText_.Get(),
                   "the clicker button's text: build the hub with BuildHub") &&
           IsWired(*this, clickerButton_.Get(),
                   "the clicker button: build the hub with BuildHub") &&
           IsWired(*this, moneyController_.Get(),
                   "a MoneyController in the loaded scenes: build the game manager with "
                   "BuildGameManager") &&
           IsWired(*this, progressController_.Get(),
                   "a ProgressController in the loaded scenes: build the game manager with "
                   "BuildGameManager");
}

void UIController::UpdateUI() {
    if (!wired_) {
        return;
    }
    // The cast drops the fraction, so 0.528 shows as 52%, and 100% appears only once the progress
    // reaches 1.
    progressText_->SetText(
            std::to_string(static_cast<int>(progressController_->Progress() * 100.0f)) + "%");
    clickerButtonText_->SetText("$" + moneyController_->ClickerProductionFormattedText());
    productionText_->SetText(
            MathUtils::PrefixBigNumber(moneyController_->CalculateBoostedProduction()) + " / sec");
}

void UIController::OnClickerButtonClick() {
    if (wired_) {
        moneyController_->OnClickerProduce();
    }
}

}  // namespace tankyard
