#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace tankyard::engine {

enum class LightType { Directional, Point };

// A light placed by its object's transform; a directional light shines along the object's -Z.
class Light : public Component {
public:
    LightType Type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    const glm::vec3& Color() const { return color_; }
    void SetColor(const glm::vec3& color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    // Reach of a point light in world units.
    float Range() const { return range_; }
    void SetRange(float range) { range_ = range; }

private:
    LightType type_ = LightType::Directional;
    glm::vec3 color_{1.0f};
    float intensity_ = 1.0f;
    float range_ = 10.0f;
};

}  // namespace tankyard::engine
