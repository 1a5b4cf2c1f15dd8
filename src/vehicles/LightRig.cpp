#include "vehicles/LightRig.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Wiring.h"

namespace tankyard {

float LightRig::YawDegrees(const glm::quat& rotation) {
    // Yaw is applied last, so it alone decides where the object's +Z axis points on the ground;
    // pitch tilts that axis, roll leaves it be.
    const glm::vec3 axis = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const float degrees = glm::degrees(std::atan2(axis.x, axis.z));
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

void LightRig::Update() {
    if (!engine::IsWired(*this, camera_.Get(), "the camera to follow")) {
        return;
    }
    const float yaw = YawDegrees(camera_->GetTransform().Rotation()) + offset_;
    GetTransform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace tankyard
