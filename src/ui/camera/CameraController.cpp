/*
 * Places a camera on an orbit around one of two targets, picking target and distance by the
 * screen's orientation at each placement. Start takes the first yaw and pitch from the rotation
 * the object already has, places the camera with a zero step and then listens for orientation
 * changes, which place it again in the same way. Both go through UpdatePosition, which keeps the
 * two angles between calls and derives the whole pose from them.
 */
#include "ui/camera/CameraController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Wiring.h"
#include "engine/World.h"
#include "ui/camera/OrbitAngles.h"
#include "ui/camera/ScreenUtils.h"

namespace tankyard {

// Only one turn is taken back: with limits -20 and 80, 400 becomes 40 and passes, while 800
// becomes 440 and ends at 80.
float CameraController::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) {
        angle += 360.0f;
    }
    if (angle > 360.0f) {
        angle -= 360.0f;
    }
    // Written with min and max rather than std::clamp, which a NaN would get through.
    return std::max(min, std::min(angle, max));
}

void CameraController::Start() {
    const OrbitAngles angles = OrbitAngles::Of(GetTransform().Rotation());
    x_ = angles.yaw;
    y_ = angles.pitch;
    UpdatePosition(glm::vec2(0.0f));
    ScreenUtils* screen = ScreenUtils::Instance(GetWorld());
    if (engine::IsWired(*this, screen, "the world's ScreenUtils: build it with BuildScreenUtils")) {
        Listen(screen->onScreenOrientationChange, &CameraController::OnScreenOrientationChange);
    }
}

void CameraController::OnScreenOrientationChange() {
    UpdatePosition(glm::vec2(0.0f));
}

void CameraController::UpdatePosition(glm::vec2 inputDiff) {
    // Checked before the angles are touched, since a NaN added to the yaw would stay in it for
    // good.
    if (!std::isfinite(inputDiff.x) || !std::isfinite(inputDiff.y)) {
        GetWorld().GetLog().Warning("CameraController :: ignored a non-finite step (" +
                                    std::to_string(inputDiff.x) + ", " +
                                    std::to_string(inputDiff.y) + ")");
        return;
    }
    const bool landscape = ScreenUtils::IsLandscape(GetWorld());
    const engine::GameObject* target = landscape ? landscapeTarget_.Get() : portraitTarget_.Get();
    if (!engine::IsWired(*this, target,
                         landscape ? "the landscape target: set it with SetLandscapeTarget"
                                   : "the portrait target: set it with SetPortraitTarget")) {
        // The step is dropped along with the placement, so the angles still match the pose.
        return;
    }
    const float distance = landscape ? landscapeDistance_ : portraitDistance_;
    x_ += inputDiff.x * xSpeed_;
    y_ = ClampAngle(y_ - inputDiff.y * ySpeed_, yMinLimit_, yMaxLimit_);
    const glm::quat rotation = OrbitAngles{x_, y_}.Rotation();
    GetTransform().SetRotation(rotation);
    // The camera looks down its -Z axis, so it stands on the +Z side of what it looks at.
    GetTransform().SetPosition(target->GetTransform().Position() +
                               rotation * glm::vec3(0.0f, 0.0f, distance));
}

}  // namespace tankyard
