#include "ui/tutorial/UIButtonTutorialStep.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace tankyard {

void UIButtonTutorialStep::OnEnable() {
    OnStepShown();
    Bind(TargetButton());
}

void UIButtonTutorialStep::OnDisable() {
    Bind(nullptr);
}

void UIButtonTutorialStep::Update() {
    engine::Button* target = TargetButton();
    if (target != bound_.Get()) {
        Bind(target);
    }
    if (target == nullptr || !target->GetGameObject().ActiveSelf()) {
        GetWorld().GetLog().Warning(
                "UIButtonTutorialStep: the control of the step " + GetGameObject().Name() +
                " is switched off or gone; the step ends without it");
        Continue();
        return;
    }
    FollowTarget();
}

void UIButtonTutorialStep::OnButtonClick() {
    Continue();
}

void UIButtonTutorialStep::Continue() {
    Bind(nullptr);
    Hide();
    OnContinue.Raise();
}

void UIButtonTutorialStep::Bind(engine::Button* button) {
    bound_ = button;
    click_ = button != nullptr
                     ? button->onClick.Subscribe(this, &UIButtonTutorialStep::OnButtonClick)
                     : engine::Subscription();
}

// The pointer lies over the control wherever the layout puts it, and hides while the control
// is out of sight, on a tab page or in a row that is not shown.
void UIButtonTutorialStep::FollowTarget() {
    const auto* target = bound_->GetComponent<engine::RectTransform>();
    engine::RectTransform* pointer = pointer_.Get();
    if (target == nullptr || pointer == nullptr) {
        return;
    }
    pointer->GetGameObject().SetActive(bound_->GetGameObject().ActiveInHierarchy());
    const engine::Rect& rect = target->ScreenRect();
    pointer->SetAnchors({0, 1}, {0, 1});
    pointer->SetPivot({0, 1});
    pointer->SetAnchoredPosition({rect.x, -rect.y});
    pointer->SetSizeDelta({rect.width, rect.height});
}

}  // namespace tankyard
