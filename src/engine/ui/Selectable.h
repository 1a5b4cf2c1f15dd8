#pragma once

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace tankyard::engine {

// A widget the player operates (button, toggle). While it is not interactable it ignores the
// pointer but still blocks it, and the graphics of its object are drawn tinted with the disabled
// colour instead of the normal one.
class Selectable : public Component {
public:
    [[nodiscard]] bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    [[nodiscard]] const Color& NormalColor() const { return normalColor_; }
    void SetNormalColor(const Color& color) { normalColor_ = color; }
    [[nodiscard]] const Color& DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(const Color& color) { disabledColor_ = color; }

    // The tint for the graphics of this object in its current state.
    [[nodiscard]] const Color& CurrentTint() const {
        return interactable_ ? normalColor_ : disabledColor_;
    }
    // Interactable, enabled and on an object active in the hierarchy.
    [[nodiscard]] bool CanBeOperated() const { return interactable_ && IsActiveAndEnabled(); }

private:
    bool interactable_ = true;
    Color normalColor_ = Color::White();
    Color disabledColor_ = {0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace tankyard::engine
