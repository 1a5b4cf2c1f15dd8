#pragma once

#include <glm/vec3.hpp>

#include "engine/GameObject.h"

namespace tankyard {

// Where effects put what they show. A widget is placed by its anchors, which the layout turns
// into its Transform, so a widget is moved by pinning it to its parent's pivot and offsetting it
// from there; any other object is moved by its Transform.
class EffectPlacement {
public:
    EffectPlacement() = delete;

    // `position` is the offset from the parent's pivot (for a widget, in pixels, y up).
    static void MoveToLocalPosition(engine::GameObject& object, glm::vec3 position);
    // `position` is a world position; a widget's world position is its screen position, with
    // the origin at the bottom left. Its parent must have been laid out for the widget to land
    // there, as every widget on screen has.
    static void MoveToWorldPosition(engine::GameObject& object, glm::vec3 position);
};

}  // namespace tankyard
