#pragma once

#include "engine/ui/PointerEventData.h"

namespace tankyard::engine {

// Implemented by a component that wants to hear of a press and release over the same widget,
// without a drag in between. The input dispatcher calls the nearest such component, on the widget
// under the pointer or its closest ancestor.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace tankyard::engine
