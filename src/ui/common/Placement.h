#pragma once

#include <glm/vec2.hpp>

namespace tankyard {

// Where a widget sits in its parent, in the terms of engine::RectTransform: anchors and pivot as
// fractions of the parent (0, 0 at its bottom left), the pivot's offset from the anchors in
// pixels (y up) and what the size adds to the anchors' span. Written with designated
// initialisers, so a reader sees which number is which:
//
//   {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -16},
//    .size = {0, 48}}
//
// A field left out keeps the default below: a widget of no size at the parent's centre.
struct Placement {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{0.0f, 0.0f};
};

// Points of a parent that a widget is pinned to.
struct Anchor {
    static constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
    static constexpr glm::vec2 TOP{0.5f, 1.0f};
    static constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};
    static constexpr glm::vec2 LEFT{0.0f, 0.5f};
    static constexpr glm::vec2 CENTER{0.5f, 0.5f};
    static constexpr glm::vec2 RIGHT{1.0f, 0.5f};
    static constexpr glm::vec2 BOTTOM_LEFT{0.0f, 0.0f};
    static constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
    static constexpr glm::vec2 BOTTOM_RIGHT{1.0f, 0.0f};
};

// Fills the parent.
constexpr Placement Stretch() {
    return {.anchorMin = {0, 0}, .anchorMax = {1, 1}};
}

// A widget of a fixed size whose own point `point` sits at the same point of the parent, moved
// by `position`: pinned to Anchor::TOP_RIGHT, it keeps its distance to the parent's top right
// corner whatever the screen's shape.
constexpr Placement Pin(glm::vec2 point, glm::vec2 position, glm::vec2 size) {
    return {.anchorMin = point,
            .anchorMax = point,
            .pivot = point,
            .position = position,
            .size = size};
}

// A bar across the top of the parent, `height` tall, `margin` away from its top and both sides.
constexpr Placement TopBar(float height, float margin) {
    return {.anchorMin = Anchor::TOP_LEFT,
            .anchorMax = Anchor::TOP_RIGHT,
            .pivot = Anchor::TOP,
            .position = {0, -margin},
            .size = {-2 * margin, height}};
}

}  // namespace tankyard
