/*
 * Passes a pointer click on as onClick, but only while CanBeOperated() holds.
 */
#include "engine/ui/Button.h"

namespace tankyard::engine {

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    if (CanBeOperated()) {
        onClick.Raise();
    }
}

}  // namespace tankyard::engine
