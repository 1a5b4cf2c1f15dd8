#pragma once

#include <glm/glm.hpp>

namespace tankyard::engine {

// What a widget is told about the pointer, in screen pixels with the origin at the top left.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    // Where the pointer went down, for clicks and drags.
    glm::vec2 pressPosition{0.0f};
    // The movement since the previous drag notification (for the first one: since the press).
    glm::vec2 delta{0.0f};
    // Wheel notifications only: positive y is a turn away from the user.
    glm::vec2 scrollDelta{0.0f};
};

}  // namespace tankyard::engine
