#pragma once

#include "engine/ui/PointerEventData.h"

namespace tankyard::engine {

// Implemented by a component that wants to hear of a wheel turn over this widget or a child. The
// input dispatcher calls the nearest such component, on the widget under the pointer or its
// closest ancestor.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

}  // namespace tankyard::engine
