/*
 * Prepares the upgrade shop when the step shows, and at the tap unlocks its scrolling, shows its
 * special buttons and turns the build tab on before the base class ends the step.
 */
#include "ui/tutorial/UITutorialStep3.h"

#include "services/AnalyticsEvents.h"

namespace tankyard {

engine::Button* UITutorialStep3::TargetButton() const {
    return upgradeShop_ ? upgradeShop_->FirstButton() : nullptr;
}

void UITutorialStep3::OnStepShown() {
    if (!upgradeShop_) {
        return;
    }
    // On a tab that is not open the button would be out of sight, and FollowTarget would hide the
    // pointer.
    if (engine::Toggle* tab = upgradeShop_->Toggle()) {
        tab->SetIsOn(true);
    }
    upgradeShop_->SetLockScroll(true);
    upgradeShop_->ShowSpecialButtons(false);
}

void UITutorialStep3::OnButtonClick() {
    AnalyticsEvents::tut_step03.Raise();
    if (upgradeShop_) {
        upgradeShop_->SetLockScroll(false);
        upgradeShop_->ShowSpecialButtons(true);
    }
    if (buildShop_) {
        if (engine::Toggle* tab = buildShop_->Toggle()) {
            tab->SetIsOn(true);
        }
    }
    UIButtonTutorialStep::OnButtonClick();
}

}  // namespace tankyard
