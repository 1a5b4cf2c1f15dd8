/*
 * Shows or hides one window when the button on the same object is clicked.
 */
#include "scenes/UIWindowButton.h"

namespace tankyard {

void UIWindowButton::Start() {
    button_ = GetComponent<engine::Button>();
    if (button_) {
        Listen(button_->onClick, &UIWindowButton::OnClick);
    }
}

void UIWindowButton::OnClick() {
    // Any action other than Open hides the window.
    window_->SetActive(action_ == Action::Open);
}

}  // namespace tankyard
