#pragma once

#include "engine/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace tankyard::engine {

// Raises onClick when the player clicks it while it can be operated. It is hit through a graphic
// (usually an Image) on its object or a child.
class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace tankyard::engine
