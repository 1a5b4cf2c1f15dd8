/*
 * Raises the step's analytics event, then leaves ending it to the base class.
 */
#include "ui/tutorial/UITutorialStep4.h"

#include "services/AnalyticsEvents.h"

namespace tankyard {

void UITutorialStep4::OnButtonClick() {
    AnalyticsEvents::tut_step04.Raise();
    UIButtonTutorialStep::OnButtonClick();
}

}  // namespace tankyard
