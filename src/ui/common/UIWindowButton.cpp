/*
 * Start finds the button on the same object and subscribes OnClick, which activates the window for
 * Open and deactivates it for Close.
 */
#include "ui/common/UIWindowButton.h"

#include "engine/Wiring.h"

namespace tankyard {

void UIWindowButton::Start() {
    button_ = GetComponent<engine::Button>();
    if (!engine::IsWired(*this, button_.Get(),
                         "a Button on its object: add it with LabelledButton")) {
        return;
    }
    Listen(button_->onClick, &UIWindowButton::OnClick);
}

void UIWindowButton::OnClick() {
    window_->SetActive(action_ == Action::Open);
}

}  // namespace tankyard
