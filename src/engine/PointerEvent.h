#pragma once

#include <functional>
#include <span>

#include <glm/glm.hpp>

namespace tankyard::engine {

enum class PointerEventType { Down, Move, Up, Wheel };

// One pointer (mouse or finger) event in screen pixels, origin at the top left.
struct PointerEvent {
    PointerEventType type = PointerEventType::Move;
    glm::vec2 position{0.0f};
    int pointerId = 0;
    // Wheel events only: scroll amount, positive y away from the user.
    glm::vec2 wheelDelta{0.0f};

    bool operator==(const PointerEvent&) const = default;
};

// Receives the frame's pointer events, oldest first, at the start of each frame.
using InputDispatcher = std::function<void(std::span<const PointerEvent>)>;

}  // namespace tankyard::engine
