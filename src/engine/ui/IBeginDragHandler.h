#pragma once

#include "engine/ui/PointerEventData.h"

namespace tankyard::engine {

// Implemented, next to IDragHandler, by a component that wants to hear when a drag begins: the
// pointer, pressed on its widget or a child, has moved beyond the drag threshold. A component
// with only this interface hears nothing; the drag goes to the nearest IDragHandler.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

}  // namespace tankyard::engine
