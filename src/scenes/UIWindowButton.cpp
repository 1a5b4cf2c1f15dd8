#include "scenes/UIWindowButton.h"

namespace tankyard {

void UIWindowButton::Start() {
    button_ = GetComponent<engine::Button>();
    if (button_) {
        button_->onClick.Add(this, &UIWindowButton::OnClick);
    }
}

void UIWindowButton::OnDestroy() {
    if (button_) {
        button_->onClick.Remove(this, &UIWindowButton::OnClick);
    }
}

void UIWindowButton::OnClick() {
    window_->SetActive(action_ == Action::Open);
}

}  // namespace tankyard
