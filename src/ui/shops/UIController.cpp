/*
 * Writes the progress, the clicker's yield and the production into the hub's texts and passes
 * clicks on to the MoneyController, working with whichever texts, button and controllers are
 * present.
 */
#include "ui/shops/UIController.h"

#include <string>

#include "economy/MoneyController.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"
#include "vehicles/ProgressController.h"

namespace tankyard {

void UIController::Start() {
    moneyController_ = GetWorld().FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    progressController_ =
            GetWorld().FindObjectOfType<ProgressController>(engine::IncludeInactive::Yes);
    if (clickerButton_) {
        Listen(clickerButton_->onClick, &UIController::OnClickerButtonClick);
    }
    UpdateUI();
}

void UIController::UpdateUI() {
    const float progress = progressController_ ? progressController_->Progress() : 0.0f;
    if (progressText_) {
        // The cast drops the fraction, so a progress of 0.999 shows as 99%, not 100%; without a
        // ProgressController the text is 0%.
        progressText_->SetText(std::to_string(static_cast<int>(progress * 100.0f)) + "%");
    }
    // The remaining texts need the MoneyController and keep their content without it; the progress
    // above doesn't depend on it.
    if (!moneyController_) {
        return;
    }
    if (clickerButtonText_) {
        clickerButtonText_->SetText("$" + moneyController_->ClickerProductionFormattedText());
    }
    if (productionText_) {
        productionText_->SetText(
                MathUtils::PrefixBigNumber(moneyController_->CalculateBoostedProduction()) +
                " / sec");
    }
}

void UIController::OnClickerButtonClick() {
    if (moneyController_) {
        moneyController_->OnClickerProduce();
    }
}

}  // namespace tankyard
