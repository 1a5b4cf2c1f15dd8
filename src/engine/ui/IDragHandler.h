#pragma once

#include "engine/ui/PointerEventData.h"

namespace tankyard::engine {

// Implemented by a component that wants to hear of each movement of a drag that began on this
// widget. The input dispatcher calls the nearest such component, on the widget under the pointer
// or its closest ancestor.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace tankyard::engine
