/*
 * Builds and grows axis-aligned boxes by taking minima and maxima separately on each axis.
 */
#include "engine/Bounds.h"

#include <array>

namespace tankyard::engine {

Bounds Bounds::FromPoints(std::span<const glm::vec3> points) {
    if (points.empty()) {
        return {};
    }
    // Seeding with the first point keeps the origin out: (2, 2, 2) and (3, 3, 3) give a minimum of
    // 2, not 0.
    Bounds bounds(points.front(), points.front());
    for (const glm::vec3& point : points.subspan(1)) {
        bounds.Encapsulate(point);
    }
    return bounds;
}

void Bounds::Encapsulate(const glm::vec3& point) {
    min_ = glm::min(min_, point);
    max_ = glm::max(max_, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    min_ = glm::min(min_, other.min_);
    max_ = glm::max(max_, other.max_);
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    std::array<glm::vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Bits 0, 1 and 2 of i choose the x, y and z side: i = 5 takes max x, min y, max z.
        const glm::vec3 corner((i & 1U) != 0 ? max_.x : min_.x, (i & 2U) != 0 ? max_.y : min_.y,
                               (i & 4U) != 0 ? max_.z : min_.z);
        corners[i] = glm::vec3(matrix * glm::vec4(corner, 1.0f));
    }
    return FromPoints(corners);
}

}  // namespace tankyard::engine
