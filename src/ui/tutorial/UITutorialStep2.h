/*
 * Declares a step that looks its button up through the UIController at each call instead of
 * storing it.
 */
#pragma once

#include "engine/ObjectRef.h"
#include "ui/hub/UIController.h"
#include "ui/tutorial/UIButtonTutorialStep.h"

namespace tankyard {

// Points at the hub's clicker button.
class UITutorialStep2 final : public UIButtonTutorialStep {
public:
    void SetUIController(UIController* controller) { uiController_ = controller; }

    [[nodiscard]] engine::Button* TargetButton() const override;
    void OnButtonClick() override;

private:
    // While this is empty, TargetButton returns nullptr and Update ends the step.
    engine::ObjectRef<UIController> uiController_;
};

}  // namespace tankyard
