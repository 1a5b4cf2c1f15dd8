#pragma once

#include "engine/ui/PointerEventData.h"

namespace tankyard::engine {

// Implemented, next to IDragHandler, by a component that wants to hear the release that ends a
// drag it received. A component with only this interface hears nothing; the drag goes to the
// nearest IDragHandler.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace tankyard::engine
