#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"

namespace tankyard {

// Holds the camera on its object at a fixed orbit around a target: the portrait target and
// distance on a portrait screen, the landscape ones in landscape, placed again whenever the
// screen turns. It needs the world's ScreenUtils, which tells of the turns.
class CameraController final : public engine::Component {
public:
    static constexpr float DEFAULT_DISTANCE = 5.0f;
    static constexpr float DEFAULT_SPEED = 120.0f;
    static constexpr float DEFAULT_Y_MIN_LIMIT = -20.0f;
    static constexpr float DEFAULT_Y_MAX_LIMIT = 80.0f;

    // Set in the scene: what the camera looks at in each orientation, and from how far.
    void SetPortraitTarget(engine::GameObject* target) { portraitTarget_ = target; }
    void SetLandscapeTarget(engine::GameObject* target) { landscapeTarget_ = target; }
    [[nodiscard]] float PortraitDistance() const { return portraitDistance_; }
    void SetPortraitDistance(float distance) { portraitDistance_ = distance; }
    [[nodiscard]] float LandscapeDistance() const { return landscapeDistance_; }
    void SetLandscapeDistance(float distance) { landscapeDistance_ = distance; }
    // Degrees per unit of a step given to UpdatePosition.
    [[nodiscard]] float XSpeed() const { return xSpeed_; }
    void SetXSpeed(float degrees) { xSpeed_ = degrees; }
    [[nodiscard]] float YSpeed() const { return ySpeed_; }
    void SetYSpeed(float degrees) { ySpeed_ = degrees; }
    // The pitch the orbit keeps to, in degrees.
    [[nodiscard]] float YMinLimit() const { return yMinLimit_; }
    [[nodiscard]] float YMaxLimit() const { return yMaxLimit_; }
    void SetYLimits(float min, float max) {
        yMinLimit_ = min;
        yMaxLimit_ = max;
    }

    // The orbit's yaw and pitch in degrees.
    [[nodiscard]] float X() const { return x_; }
    [[nodiscard]] float Y() const { return y_; }

    // Turns the orbit by a step (x turning the yaw, y lowering the pitch) and places the camera
    // on it around the orientation's target; the scene's own calls pass a zero step, which only
    // places it. A non-finite step is ignored with a warning.
    void UpdatePosition(glm::vec2 inputDiff);
    void OnScreenOrientationChange();

    // Brings an angle that is at most one turn past ±360 degrees back by that turn, then
    // clamps it to min..max; a NaN angle gives min.
    [[nodiscard]] static float ClampAngle(float angle, float min, float max);

protected:
    void Start() override;

private:
    engine::ObjectRef<engine::GameObject> portraitTarget_;
    engine::ObjectRef<engine::GameObject> landscapeTarget_;
    float portraitDistance_ = DEFAULT_DISTANCE;
    float landscapeDistance_ = DEFAULT_DISTANCE;
    float xSpeed_ = DEFAULT_SPEED;
    float ySpeed_ = DEFAULT_SPEED;
    float yMinLimit_ = DEFAULT_Y_MIN_LIMIT;
    float yMaxLimit_ = DEFAULT_Y_MAX_LIMIT;
    float x_ = 0.0f;
    float y_ = 0.0f;
};

}  // namespace tankyard
