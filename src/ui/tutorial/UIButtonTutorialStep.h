#pragma once

#include "engine/ObjectRef.h"
#include "engine/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/UITutorialStep.h"

namespace tankyard {

// A step that points at a control: while shown, its pointer frames the control and a tap on it
// does the control's own work, then ends the step. The control is asked for afresh while the
// step is shown, so a shop that rebuilds its rows (another vehicle loaded) hands the step its
// new button. A control that is gone or switched off itself (the buy button of a finished part)
// ends the step without its event, so the tutorial never waits on a control that cannot come
// back; one that is merely out of sight (another tab) keeps the step, its pointer hidden.
class UIButtonTutorialStep : public UITutorialStep {
public:
    // Set by the builder: the widget the pointer graphics are laid over the control with.
    void SetPointer(engine::RectTransform* pointer) { pointer_ = pointer; }
    // The hint above the pointer, a child of it, kept on the screen.
    void SetHint(engine::RectTransform* hint) { hint_ = hint; }
    // The control of a step whose target is set in the scene.
    void SetButton(engine::Button* button) { button_ = button; }

    // The control the step points at now; nullptr when there is none.
    [[nodiscard]] virtual engine::Button* TargetButton() const { return button_.Get(); }
    // The tap on the control: the step's own work, then the step ends.
    virtual void OnButtonClick();

protected:
    // The step's own work when it is shown, before it binds its control.
    virtual void OnStepShown() {}

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Ends the step: unbinds the control, hides the step and tells the tutorial.
    void Continue();

private:
    void Bind(engine::Button* button);
    void FollowTarget();
    void KeepHintOnScreen(const engine::Rect& target);

    engine::ObjectRef<engine::Button> button_;
    engine::ObjectRef<engine::Button> bound_;
    engine::Subscription click_;
    engine::ObjectRef<engine::RectTransform> pointer_;
    engine::ObjectRef<engine::RectTransform> hint_;
};

}  // namespace tankyard
