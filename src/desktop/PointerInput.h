#pragma once

#include "engine/PointerEvent.h"

#include <cstdint>
#include <map>
#include <optional>

#include <glm/vec2.hpp>

union SDL_Event;

namespace tankyard {

// Turns SDL mouse and touch events into the engine's pointer events. The mouse is pointer 0;
// each finger gets the lowest free id from 1 while it touches. Moves are passed on only while
// a button or finger is down, as a touch screen reports them; the engine makes clicks and drags
// out of the down, move and up sequence. The wheel reports notches; scroll views decide how far
// one notch moves.
class PointerInput {
public:
    std::optional<engine::PointerEvent> Translate(const SDL_Event& event, glm::ivec2 windowSize);

    // Where the mouse button is held down, if it is.
    std::optional<glm::vec2> MouseHeldAt() const;

private:
    std::optional<engine::PointerEvent> TranslateFinger(const SDL_Event& event,
                                                        glm::ivec2 windowSize);

    bool mouseDown = false;
    glm::vec2 mousePosition{0.0F};
    std::map<std::int64_t, int> fingers;
};

}  // namespace tankyard
