#pragma once

#include <string_view>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ViewportRect.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/camera/SettingRefusals.h"

namespace tankyard {

// The yard's camera: it orbits a point above the ground, turned by the player's drags, and
// glides to frame a part when a stage of it is bought; the home view frames the whole vehicle.
// It draws only the part of the screen the build panel leaves free: above the panel on a
// portrait screen, left of it on a landscape one.
//
// One controller per world: a newer one destroys the older (see Singleton). It lives on the
// object of the Camera it drives and moves that object.
class NewCameraController final : public engine::Component {
public:
    // The elevation the player can turn the view to: from level with the orbit's centre to
    // just short of straight down, where the yaw would lose its meaning.
    static constexpr float MIN_PITCH = 0.0f;
    static constexpr float MAX_PITCH = 89.0f;
    // The closest the camera frames a part from, so that a part with empty bounds, or a tiny
    // one, is not cut by the camera's near plane.
    static constexpr float MIN_TARGET_DISTANCE = 1.0f;

    // The current controller of the world, nullptr when there is none. No process-wide state:
    // each world answers for its own.
    [[nodiscard]] static NewCameraController* Singleton(engine::World& world);

    // Set in the scene, both required: the whole screen (the canvas) and the build panel that
    // the camera keeps clear of.
    void SetScreen(engine::RectTransform* screen) { uiScreen_ = screen; }
    void SetBuildPanel(engine::RectTransform* panel) { uiBuildPanel_ = panel; }

    // Settings, set in the scene. A value a setter refuses is logged and the old one kept.
    // Seconds a glide takes, at least 0 (0 jumps at once).
    [[nodiscard]] float TweenDuration() const { return tweenDuration_; }
    void SetTweenDuration(float seconds);
    // Maps a glide's progress, 0 to 1, to the share of the way it has covered.
    [[nodiscard]] const engine::Curve& InterpolationCurve() const { return interpolationCurve_; }
    void SetInterpolationCurve(engine::Curve curve) { interpolationCurve_ = std::move(curve); }
    // The home view: the camera's distance from its centre, above 0, and the centre.
    [[nodiscard]] float DefaultOrbitDistance() const { return defaultOrbitDistance_; }
    void SetDefaultOrbitDistance(float distance);
    [[nodiscard]] const glm::vec3& DefaultOrigin() const { return defaultOrigin_; }
    void SetDefaultOrigin(const glm::vec3& origin);
    // The distance per metre of a framed part's bounding-box diagonal, above 0.
    [[nodiscard]] float DistanceFactor() const { return distanceFactor_; }
    void SetDistanceFactor(float factor);
    // Whether SetTarget frames parts; the view button switches it in the home view.
    [[nodiscard]] bool ViewZoomEnabled() const { return viewZoomEnabled_; }
    void SetViewZoomEnabled(bool enabled) { viewZoomEnabled_ = enabled; }

    // The orbit now: yaw and pitch in degrees, the distance and the centre.
    [[nodiscard]] float Rx() const { return rx_; }
    [[nodiscard]] float Ry() const { return ry_; }
    [[nodiscard]] float Distance() const { return distance_; }
    [[nodiscard]] const glm::vec3& CurrentOrigin() const { return currentOrigin_; }
    // A glide is under way; the player cannot turn the view meanwhile.
    [[nodiscard]] bool IsTweening() const { return isTweening_; }
    // The part framed, or nullptr in the home view (and once the framed part is destroyed).
    [[nodiscard]] engine::GameObject* TargetObj() const { return targetObj_.Get(); }
    [[nodiscard]] bool IsInHomeView() const { return !targetObj_; }

    // Turns the view by a step in degrees: x about the vertical axis, y raising the view when
    // negative (a drag upward) and lowering it when positive, within MIN_PITCH and MAX_PITCH.
    // Ignored during a glide; a non-finite step is ignored with a warning.
    void Orbit(glm::vec2 inputVec);
    // Glides to frame the part `next` (the object of a vehicle part), keeping the direction of
    // view; nullptr returns home. Does nothing while zooming is off or when `next` is framed
    // already. A part without mesh parts counts as framed but the camera stays.
    void SetTarget(engine::GameObject* next);
    // Glides home; unless `force` is set only when a part is framed.
    void SetHomeView(bool force);
    // Turns the camera back to the rotation it was built with and glides home, for a vehicle
    // that is about to be replaced.
    void ResetToDefaultPosition();
    // Starts a glide from where the camera is to the centre, position and rotation given;
    // non-finite ones are refused with a log line.
    void TweenCoords(const glm::vec3& origin, const glm::vec3& camPos, const glm::quat& camRot);

    // The steps of the per-frame update, public for whoever drives the camera by hand: the
    // glide's pose at its current progress, and the viewport beside the build panel.
    void CalcInterpolatedPos();
    void UpdateCameraRect();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TakeAngles(const glm::quat& rotation);
    void AdvanceTween();
    glm::vec3 Forward() const;
    // Logs a refused setting; returns whether it was accepted.
    bool Accept(bool valid, std::string_view setting, float value, float kept);

    // Whether this is the world's current controller: set when it awakes, cleared when a newer
    // one replaces it.
    bool isCurrent_ = false;
    SettingRefusals refusals_;
    engine::ObjectRef<engine::Camera> cam_;
    engine::ObjectRef<engine::RectTransform> uiScreen_;
    engine::ObjectRef<engine::RectTransform> uiBuildPanel_;

    glm::vec3 startOriginPos_{0.0f};
    glm::vec3 startCamPos_{0.0f};
    glm::quat startCamRot_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 targetOriginPos_{0.0f};
    glm::vec3 targetCamPos_{0.0f};
    glm::quat targetCamRot_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 currentOrigin_{0.0f};
    engine::ObjectRef<engine::GameObject> targetObj_;
    // Set while a part is framed, so that the loss of that part is noticed and leads home.
    bool framing_ = false;
    float rx_ = 0.0f;
    float ry_ = 0.0f;
    bool isTweening_ = false;
    float t_ = 0.0f;
    float tweenDuration_ = 0.5f;
    engine::Curve interpolationCurve_;
    float defaultOrbitDistance_ = 5.0f;
    glm::vec3 defaultOrigin_{0.0f, 0.75f, 0.0f};
    float distance_ = 1.0f;
    float distanceFactor_ = 2.0f;
    // The last viewport set on the camera, so that an unchanged one is not set again.
    engine::ViewportRect camRect_{0.0f, 0.0f, 1.0f, 1.0f};
    bool viewZoomEnabled_ = true;
    glm::quat initRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace tankyard
