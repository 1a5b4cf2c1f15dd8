#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tankyard {

// The one message box of the game: a message, an OK button and a callback that runs when the
// player dismisses it. Every message is shown, in the order of the Show calls, and every
// callback runs exactly once: a message that arrives while another is up waits until that one is
// closed, so one caller's callback never replaces another's (a lost retry would leave the
// download stuck), and a repeated close never runs a callback again (it would start a second
// download or load a second game scene). Game-scene components find it with FindObjectOfType.
class UIPopup final : public engine::Component {
public:
    // What the popup shows, made by LoadingBuilder; every widget must live as long as the popup
    // (they are its object's descendants).
    struct Widgets {
        engine::GameObject& root;
        engine::Text& messageText;
        engine::Button& closeButton;
    };

    explicit UIPopup(const Widgets& widgets);

    // Shows the message now when the popup is free, else after the messages before it.
    void Show(std::string message, std::function<void()> onClose = {});
    // Closes the message on screen and runs its callback, after the next waiting message (if
    // any) is up, so a callback that shows a message of its own queues behind the waiting ones.
    // With no message up it does nothing.
    void Close();

protected:
    void Start() override;

private:
    struct Message {
        std::string text;
        std::function<void()> onClose;
    };

    void ShowFirstMessage();
    void OnCloseButtonClick();

    engine::GameObject* root_;
    engine::Text* messageText_;
    engine::Button* closeButton_;
    // The message on screen first, then those waiting.
    std::deque<Message> messages_;
    std::uint64_t shownInFrame_ = 0;
};

}  // namespace tankyard
