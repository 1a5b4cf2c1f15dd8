#include "ui/ads/UIWatchAdButton.h"

#include "engine/Wiring.h"

namespace tankyard {

// Only this component's own listener comes off the button when it goes (Listen's handle sees to
// it), so other listeners a screen put on the same button keep theirs.
void UIWatchAdButton::Start() {
    if (!button_) {
        button_ = GetComponent<engine::Button>();
    }
    if (!engine::IsWired(*this, button_.Get(),
                         "a Button: put it on the same object or give it with SetButton")) {
        return;
    }
    adsCallbacks_ = &AdsCallbacks::Instance(GetWorld());
    Listen(button_->onClick, &UIWatchAdButton::OnWatchAdButtonClick);
}

void UIWatchAdButton::OnWatchAdButtonClick() {
    OnClick.Raise();
    adsCallbacks_->ShowVideoAd({*this, &UIWatchAdButton::OnAdVideoSuccess});
}

void UIWatchAdButton::OnAdVideoSuccess() {
    OnAdWatched.Raise();
}

}  // namespace tankyard
