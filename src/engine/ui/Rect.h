#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace tankyard::engine {

// An axis-aligned rectangle in screen pixels, origin at the top left, y growing downwards.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] float Right() const { return x + width; }
    [[nodiscard]] float Bottom() const { return y + height; }
    [[nodiscard]] glm::vec2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    // Edges on the left and top count as inside, those on the right and bottom do not, so a
    // point on the border of two neighbouring rectangles belongs to exactly one of them.
    [[nodiscard]] bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }

    // The common part of both; an empty rectangle (zero size) when they do not overlap.
    [[nodiscard]] Rect Intersect(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        const float right = std::max(left, std::min(Right(), other.Right()));
        const float bottom = std::max(top, std::min(Bottom(), other.Bottom()));
        return {left, top, right - left, bottom - top};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace tankyard::engine
