#include "ui/loading/UIPopup.h"

#include <utility>

#include "engine/World.h"

namespace tankyard {

UIPopup::UIPopup(const Widgets& widgets)
    : root_(&widgets.root),
      messageText_(&widgets.messageText),
      closeButton_(&widgets.closeButton) {}

void UIPopup::Show(std::string message, std::function<void()> onClose) {
    messages_.push_back({std::move(message), std::move(onClose)});
    if (messages_.size() == 1) {
        ShowFirstMessage();
    }
}

void UIPopup::Close() {
    if (messages_.empty()) {
        return;
    }
    const std::function<void()> onClose = std::move(messages_.front().onClose);
    messages_.pop_front();
    root_->SetActive(false);
    if (!messages_.empty()) {
        ShowFirstMessage();
    }
    if (onClose) {
        onClose();
    }
}

void UIPopup::Start() {
    Listen(closeButton_->onClick, &UIPopup::OnCloseButtonClick);
}

void UIPopup::ShowFirstMessage() {
    messageText_->SetText(messages_.front().text);
    root_->SetActive(true);
    shownInFrame_ = GetWorld().GetTime().FrameCount();
}

// A click in the frame a message appeared in cannot be meant for it: the player has not seen it
// yet. This is what keeps the second click of a double tap, delivered in the same frame, from
// closing the message that the first click brought up.
void UIPopup::OnCloseButtonClick() {
    if (GetWorld().GetTime().FrameCount() == shownInFrame_) {
        return;
    }
    Close();
}

}  // namespace tankyard
