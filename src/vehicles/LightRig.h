#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace tankyard {

// Turns the scene's lights with the camera about the vertical axis, so the vehicle is always
// lit from the same side of the screen whichever way the player turns it. The lights are the
// rig's children; their own tilt is kept.
class LightRig final : public engine::Component {
public:
    // Set in the scene: the camera's object, whose transform the rig follows.
    void SetCameraTransform(engine::GameObject* camera) { camera_ = camera; }

    // Degrees added to the camera's yaw.
    [[nodiscard]] float Offset() const { return offset_; }
    void SetOffset(float degrees) { offset_ = degrees; }

    // The yaw of a rotation in degrees, 0 to 360: the turn about the vertical axis of an
    // orientation made of a yaw, then a pitch, then a roll.
    [[nodiscard]] static float YawDegrees(const glm::quat& rotation);

protected:
    void Update() override;

private:
    engine::ObjectRef<engine::GameObject> camera_;
    float offset_ = 90.0f;
};

}  // namespace tankyard
