#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tankyard {

// The two angles, in degrees, that turn a camera orbiting a point: the yaw about the vertical
// axis, then the pitch, positive when the camera looks down. An orbiting camera never rolls.
struct OrbitAngles {
    float yaw = 0.0f;
    float pitch = 0.0f;

    // The angles of a rotation, any roll left out: the yaw from 0 to 360, the pitch from -90 to
    // 90, so a camera tilted up reads as a negative pitch rather than one just below 360.
    [[nodiscard]] static OrbitAngles Of(const glm::quat& rotation) {
        const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, -1.0f);
        const float yaw = glm::degrees(std::atan2(-forward.x, -forward.z));
        const float pitch = glm::degrees(std::asin(glm::clamp(-forward.y, -1.0f, 1.0f)));
        return {yaw < 0.0f ? yaw + 360.0f : yaw, pitch};
    }

    [[nodiscard]] glm::quat Rotation() const {
        return glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)) *
               glm::angleAxis(glm::radians(-pitch), glm::vec3(1.0f, 0.0f, 0.0f));
    }
};

}  // namespace tankyard
