#pragma once

#include "engine/ui/PointerEventData.h"

namespace tankyard::engine {

// Implemented by a component that wants to hear of the release that ends a drag that began on this
// widget. The input dispatcher calls the nearest such component, on the widget under the pointer
// or its closest ancestor.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace tankyard::engine
