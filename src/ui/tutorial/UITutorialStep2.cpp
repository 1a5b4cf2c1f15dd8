/*
 * Takes its control from the hub and raises an analytics event before the base class ends the
 * step.
 */
#include "ui/tutorial/UITutorialStep2.h"

#include "services/AnalyticsEvents.h"

namespace tankyard {

engine::Button* UITutorialStep2::TargetButton() const {
    return uiController_ ? uiController_->ClickerButton() : nullptr;
}

void UITutorialStep2::OnButtonClick() {
    AnalyticsEvents::tut_step02.Raise();
    UIButtonTutorialStep::OnButtonClick();
}

}  // namespace tankyard
