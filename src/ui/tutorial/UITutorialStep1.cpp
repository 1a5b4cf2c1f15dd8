/*
 * Holds the build shop's scrolling locked from the moment the step shows, and releases it at the
 * tap before the base class ends the step.
 */
#include "ui/tutorial/UITutorialStep1.h"

#include "services/AnalyticsEvents.h"

namespace tankyard {

engine::Button* UITutorialStep1::TargetButton() const {
    return buildShop_ ? buildShop_->FirstButton() : nullptr;
}

void UITutorialStep1::OnStepShown() {
    if (buildShop_) {
        buildShop_->SetLockScroll(true);
    }
}

void UITutorialStep1::OnButtonClick() {
    AnalyticsEvents::tut_step01.Raise();
    if (buildShop_) {
        buildShop_->SetLockScroll(false);
    }
    UIButtonTutorialStep::OnButtonClick();
}

}  // namespace tankyard
