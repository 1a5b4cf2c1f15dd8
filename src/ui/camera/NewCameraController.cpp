/*
 * Holds a camera at a distance behind a centre point, along its own direction of view, and moves
 * it in two ways. Orbit turns it at once from the stored yaw and pitch, while SetTarget and
 * SetHomeView work out a new centre and distance and hand them to TweenCoords, which records the
 * start and end of a glide. Update then advances that glide frame by frame and writes the pose,
 * and Orbit is shut out until it ends, so the two do not write over each other. Update also refits
 * the viewport to the build panel, glide or not.
 */
#include "ui/camera/NewCameraController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/Bounds.h"
#include "engine/Renderer.h"
#include "engine/Wiring.h"
#include "engine/ui/Rect.h"
#include "ui/camera/OrbitAngles.h"
#include "ui/camera/ScreenUtils.h"
#include "vehicles/MaterialVehiclePart.h"

namespace tankyard {

namespace {

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

std::string Describe(glm::vec2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

// Brings a yaw that has gone past a full turn either way back within one, keeping the sign:
// 370 becomes 10 and -370 becomes -10, while a yaw of exactly two turns stays one full turn.
float WrapYaw(float degrees) {
    if (std::abs(degrees) <= 360.0f) {
        return degrees;
    }
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped == 0.0f ? std::copysign(360.0f, degrees) : wrapped;
}

// The share of the screen the camera may draw in, beside a build panel of this size; none
// while the screen has no size in the direction the panel takes from it (a window being
// minimised, or not yet laid out), so that the last good viewport stays.
std::optional<engine::ViewportRect> ViewportBesidePanel(const engine::Rect& screen,
                                                        const engine::Rect& panel, bool landscape) {
    const float screenSide = landscape ? screen.width : screen.height;
    const float panelSide = landscape ? panel.width : panel.height;
    // Written as a negated comparison so that a NaN side is turned away as well as a zero one.
    if (!(screenSide > 0.0f) || !std::isfinite(screenSide) || !std::isfinite(panelSide)) {
        return std::nullopt;
    }
    // A panel larger than the screen leaves nothing to draw in, never a negative size.
    const float free = 1.0f - std::clamp(panelSide / screenSide, 0.0f, 1.0f);
    // A landscape screen 1600 wide with a panel of 400 leaves 0.75, taken from the left edge. A
    // portrait screen 1000 high with a panel of 300 leaves 0.7, and the area starts at 0.3 so that
    // it lies above the panel.
    if (landscape) {
        return engine::ViewportRect{0.0f, 0.0f, free, 1.0f};
    }
    return engine::ViewportRect{0.0f, 1.0f - free, 1.0f, free};
}

// The renderers of the mesh parts on the object and below it.
std::vector<const engine::Renderer*> MeshRenderers(const engine::GameObject& object) {
    std::vector<const engine::Renderer*> renderers;
    for (const MaterialVehiclePart* part : object.GetComponentsInChildren<MaterialVehiclePart>()) {
        // Parts without a renderer are skipped, so the callers can use each pointer in the list
        // unchecked.
        if (const engine::Renderer* renderer = part->ModelRenderer()) {
            renderers.push_back(renderer);
        }
    }
    return renderers;
}

// The list must not be empty, as front() has nothing to return then; SetTarget leaves before this
// call when it finds no renderers. Encapsulating the first box a second time changes nothing.
engine::Bounds UnionOfWorldBounds(const std::vector<const engine::Renderer*>& renderers) {
    engine::Bounds bounds = renderers.front()->WorldBounds();
    for (const engine::Renderer* renderer : renderers) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
    return bounds;
}

}  // namespace

// Inactive objects are searched too, so a controller that is switched off for a while is still
// found. One that has not yet awoken is passed over, because Awake sets the flag.
NewCameraController* NewCameraController::Singleton(engine::World& world) {
    for (NewCameraController* controller :
         world.FindObjectsOfType<NewCameraController>(engine::IncludeInactive::Yes)) {
        if (controller->isCurrent_) {
            return controller;
        }
    }
    return nullptr;
}

void NewCameraController::SetTweenDuration(float seconds) {
    if (Accept(std::isfinite(seconds) && seconds >= 0.0f, "tweenDuration", seconds,
               tweenDuration_)) {
        tweenDuration_ = seconds;
    }
}

void NewCameraController::SetDefaultOrbitDistance(float distance) {
    if (Accept(std::isfinite(distance) && distance > 0.0f, "defaultOrbitDistance", distance,
               defaultOrbitDistance_)) {
        defaultOrbitDistance_ = distance;
    }
}

void NewCameraController::SetDefaultOrigin(const glm::vec3& origin) {
    if (!IsFinite(origin)) {
        refusals_.Refuse(*this,
                         "NewCameraController :: refused a non-finite defaultOrigin; kept "
                         "the old one");
        return;
    }
    defaultOrigin_ = origin;
}

void NewCameraController::SetDistanceFactor(float factor) {
    if (Accept(std::isfinite(factor) && factor > 0.0f, "distanceFactor", factor, distanceFactor_)) {
        distanceFactor_ = factor;
    }
}

// Only reports and passes the verdict on; the setter that called it stores the value when the
// answer is true.
bool NewCameraController::Accept(bool valid, std::string_view setting, float value, float kept) {
    if (!valid) {
        refusals_.Refuse(*this, "NewCameraController :: refused " + std::string(setting) + " " +
                                        std::to_string(value) + "; kept " + std::to_string(kept));
    }
    return valid;
}

void NewCameraController::Awake() {
    refusals_.Flush(GetWorld());
    for (NewCameraController* older :
         GetWorld().FindObjectsOfType<NewCameraController>(engine::IncludeInactive::Yes)) {
        if (older != this && older->isCurrent_) {
            // The flag is cleared before the destruction is requested, so that Singleton stops
            // returning the older controller and its Update does nothing more, even if it lives on
            // for a while.
            older->isCurrent_ = false;
            Destroy(*older);
        }
    }
    isCurrent_ = true;
    cam_ = GetComponent<engine::Camera>();
    initRotation_ = GetTransform().Rotation();
    // Keeps the yaw and pitch in step with the rotation, so that the first Orbit goes on from the
    // view the scene was built with instead of jumping to zero angles.
    TakeAngles(initRotation_);
}

void NewCameraController::Start() {
    // Forced, because without a framed part an unforced call returns at once. The view thus opens
    // with a glide from where the camera was put in the scene.
    SetHomeView(true);
}

void NewCameraController::Update() {
    if (!isCurrent_) {
        return;
    }
    // The flag without an object means that the framed part was destroyed. This comes before the
    // glide is advanced, so the way home begins in the same frame.
    if (framing_ && !targetObj_) {
        SetHomeView(true);
    }
    if (isTweening_) {
        AdvanceTween();
        CalcInterpolatedPos();
    }
    UpdateCameraRect();
}

// The glide ends in the frame after the one that reached its end, so that the final pose is
// applied once more before orbiting is allowed again.
void NewCameraController::AdvanceTween() {
    if (t_ >= 1.0f) {
        t_ = 1.0f;
        isTweening_ = false;
        return;
    }
    const auto frameSeconds = static_cast<float>(GetWorld().GetTime().DeltaSeconds());
    // With a duration of 0.5 seconds and frames of 0.15, the progress runs 0.3, 0.6, 0.9, 1.2 and
    // is set to 1 in the frame after. A duration of 0 goes to 1 in the first frame, which also
    // avoids the division.
    t_ = tweenDuration_ > 0.0f ? t_ + frameSeconds / tweenDuration_ : 1.0f;
}

void NewCameraController::TakeAngles(const glm::quat& rotation) {
    const OrbitAngles angles = OrbitAngles::Of(rotation);
    rx_ = angles.yaw;
    ry_ = angles.pitch;
}

glm::vec3 NewCameraController::Forward() const {
    return GetTransform().Forward();
}

void NewCameraController::SetHomeView(bool force) {
    if (!framing_ && !force) {
        return;
    }
    // Set before the glide is worked out, since the end position uses it. With the view along -Z,
    // a distance of 5 and the centre at (0, 0.75, 0), the camera ends at (0, 0.75, 5).
    distance_ = defaultOrbitDistance_;
    targetObj_ = nullptr;
    framing_ = false;
    TweenCoords(defaultOrigin_, defaultOrigin_ - Forward() * distance_, GetTransform().Rotation());
}

void NewCameraController::ResetToDefaultPosition() {
    targetObj_ = nullptr;
    framing_ = false;
    // The rotation has to be back before SetHomeView runs, because that derives the end position
    // from the current direction of view. So the turn happens at once and only the position
    // glides. The angles are taken anew as well, or the next Orbit would bring the old view back.
    GetTransform().SetRotation(initRotation_);
    TakeAngles(initRotation_);
    SetHomeView(true);
}

void NewCameraController::TweenCoords(const glm::vec3& origin, const glm::vec3& camPos,
                                      const glm::quat& camRot) {
    // Nothing has been written yet, so a refused call leaves a glide under way as it was.
    if (!IsFinite(origin) || !IsFinite(camPos) || !IsFinite(camRot)) {
        GetWorld().GetLog().Error("NewCameraController :: refused a glide to a non-finite pose");
        return;
    }
    t_ = 0.0f;
    isTweening_ = true;
    // The start is the pose of this moment, even in the middle of another glide, so a new target
    // bends the path without a jump.
    startOriginPos_ = currentOrigin_;
    startCamPos_ = GetTransform().Position();
    startCamRot_ = GetTransform().Rotation();
    targetOriginPos_ = origin;
    targetCamPos_ = camPos;
    targetCamRot_ = camRot;
}

void NewCameraController::SetTarget(engine::GameObject* next) {
    // In the home view the target is already null, so a null `next` ends here and the branch below
    // is reached only with a part framed.
    if (!viewZoomEnabled_ || next == targetObj_.Get()) {
        return;
    }
    if (next == nullptr) {
        SetHomeView(false);
        return;
    }
    // Recorded before the bounds are known, so a part that gives no usable ones still counts as
    // framed and a later null leads home from it.
    targetObj_ = next;
    framing_ = true;
    const std::vector<const engine::Renderer*> renderers = MeshRenderers(*next);
    if (renderers.empty()) {
        return;
    }
    const engine::Bounds bounds = UnionOfWorldBounds(renderers);
    const glm::vec3 centre = bounds.Center();
    const float diagonal = glm::length(bounds.Size());
    if (!IsFinite(centre) || !std::isfinite(diagonal)) {
        GetWorld().GetLog().Error("NewCameraController :: the bounds of " + next->Name() +
                                  " are not finite; the camera stays where it is");
        return;
    }
    // With a factor of 2, a diagonal of 1.5 gives a distance of 3, while one of 0.2 gives 0.4 and
    // is raised to the minimum of 1.
    distance_ = std::max(diagonal * distanceFactor_, MIN_TARGET_DISTANCE);
    TweenCoords(centre, centre - Forward() * distance_, GetTransform().Rotation());
}

void NewCameraController::CalcInterpolatedPos() {
    // The last step can carry the progress past 1 and a curve can overshoot, so the share is
    // clamped to keep the pose between start and end.
    const float share = std::clamp(interpolationCurve_.Evaluate(t_), 0.0f, 1.0f);
    // The centre travels with the camera, so that Orbit turns about the new one as soon as the
    // glide is over.
    currentOrigin_ = glm::mix(startOriginPos_, targetOriginPos_, share);
    GetTransform().SetPosition(glm::mix(startCamPos_, targetCamPos_, share));
    GetTransform().SetRotation(glm::slerp(startCamRot_, targetCamRot_, share));
}

void NewCameraController::UpdateCameraRect() {
    if (!engine::IsWired(*this, uiScreen_.Get(), "the screen: set the canvas with SetScreen") ||
        !engine::IsWired(*this, uiBuildPanel_.Get(),
                         "the build panel: set Canvas/ShopPanel with SetBuildPanel") ||
        !engine::IsWired(*this, cam_.Get(), "a Camera on its object")) {
        return;
    }
    const std::optional<engine::ViewportRect> wanted =
            ViewportBesidePanel(uiScreen_->ScreenRect(), uiBuildPanel_->ScreenRect(),
                                ScreenUtils::IsLandscape(GetWorld()));
    // With no usable screen size, or an unchanged result, the camera keeps the viewport it has.
    if (!wanted || *wanted == camRect_) {
        return;
    }
    cam_->SetViewport(*wanted);
    camRect_ = *wanted;
}

void NewCameraController::Orbit(glm::vec2 inputVec) {
    // A turn made now would be overwritten by the glide's next pose.
    if (isTweening_) {
        return;
    }
    if (!std::isfinite(inputVec.x) || !std::isfinite(inputVec.y)) {
        GetWorld().GetLog().Warning("NewCameraController :: ignored the non-finite orbit step " +
                                    Describe(inputVec));
        return;
    }
    // A yaw of 350 turned by 30 gives 380 and wraps to 20; a pitch of 80 with a step of -20 would
    // be 100 and stops at 89.
    rx_ = WrapYaw(rx_ + inputVec.x);
    ry_ = std::clamp(ry_ - inputVec.y, MIN_PITCH, MAX_PITCH);
    GetTransform().SetRotation(OrbitAngles{rx_, ry_}.Rotation());
    // Must follow the rotation, because Forward reads the direction just set; the other way round
    // the camera would look past the centre.
    GetTransform().SetPosition(currentOrigin_ - Forward() * distance_);
}

}  // namespace tankyard
