#pragma once

#include "engine/ui/PointerEventData.h"

namespace tankyard::engine {

// Implemented by a component that wants to hear of the pointer, pressed on this widget or a child,
// moving beyond the drag threshold. The input dispatcher calls the nearest such component, on the
// widget under the pointer or its closest ancestor.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

}  // namespace tankyard::engine
