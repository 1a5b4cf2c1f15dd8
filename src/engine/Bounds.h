#pragma once

#include <span>

#include <glm/glm.hpp>

namespace tankyard::engine {

// An axis-aligned box given by its two corners.
class Bounds {
public:
    Bounds() = default;
    Bounds(const glm::vec3& min, const glm::vec3& max) : min_(min), max_(max) {}
    // The smallest box holding every point; a zero box at the origin when there are none.
    static Bounds FromPoints(std::span<const glm::vec3> points);

    const glm::vec3& Min() const { return min_; }
    const glm::vec3& Max() const { return max_; }
    glm::vec3 Center() const { return (min_ + max_) * 0.5f; }
    glm::vec3 Size() const { return max_ - min_; }
    glm::vec3 Extents() const { return Size() * 0.5f; }

    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    // The box around this one after a transformation (the box of its eight transformed corners).
    Bounds Transformed(const glm::mat4& matrix) const;

    bool operator==(const Bounds&) const = default;

private:
    glm::vec3 min_{0.0f};
    glm::vec3 max_{0.0f};
};

}  // namespace tankyard::engine
