#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace tankyard {

// One step of the tutorial: an object with its pointer graphics, shown while it is the current
// step. It raises OnContinue when the player has done what it asks.
class UITutorialStep : public engine::Component {
public:
    engine::Event<> OnContinue;

    void Show() { GetGameObject().SetActive(true); }
    void Hide() { GetGameObject().SetActive(false); }
    [[nodiscard]] bool IsShown() const { return GetGameObject().ActiveSelf(); }
};

}  // namespace tankyard
