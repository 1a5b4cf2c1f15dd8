#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"

namespace tankyard {

// Opens or closes a window when the button on the same object is clicked: the one component
// behind every window's open and close buttons.
class UIWindowButton final : public engine::Component {
public:
    enum class Action { Open, Close };

    // The window must be part of the same scene.
    UIWindowButton(engine::GameObject& window, Action action) : window_(&window), action_(action) {}

protected:
    void Start() override;

private:
    void OnClick();

    engine::GameObject* window_;
    Action action_;
    engine::ObjectRef<engine::Button> button_;
};

}  // namespace tankyard
