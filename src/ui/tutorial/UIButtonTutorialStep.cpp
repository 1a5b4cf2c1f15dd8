#include "ui/tutorial/UIButtonTutorialStep.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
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
        GetWorld().GetLog().Warning("UIButtonTutorialStep: the control of the step " +
                                    GetGameObject().Name() +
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
    KeepHintOnScreen(rect);
}

// The hint is centred over the control unless that would cut it off at a side of the screen.
void UIButtonTutorialStep::KeepHintOnScreen(const engine::Rect& target) {
    engine::RectTransform* hint = hint_.Get();
    if (hint == nullptr) {
        return;
    }
    constexpr float EDGE = 8;
    const float width = hint->SizeDelta().x;
    const auto screenWidth = static_cast<float>(GetWorld().GetScreen().Width());
    const float centered = target.x + target.width / 2 - width / 2;
    const float left = std::clamp(centered, EDGE, std::max(EDGE, screenWidth - EDGE - width));
    hint->SetAnchoredPosition({left - centered, hint->AnchoredPosition().y});
}

}  // namespace tankyard
