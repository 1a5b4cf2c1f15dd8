/*
 * Turns drags on the panel into orbit steps for the world's camera and lets the view run on after
 * the pointer is lifted. One pointer owns a drag from OnBeginDrag to OnEndDrag, and each OnDrag
 * passes on the way moved since the last position. The last such step stays in inputDiff_, from
 * which the routine started by OnEndDrag takes its direction and first strength. A new drag stops
 * that routine, so drag and inertia do not turn the view together.
 */
#include "ui/camera/RotatePanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Wiring.h"
#include "engine/World.h"
#include "ui/camera/NewCameraController.h"

namespace tankyard {

namespace {

bool IsFinite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void RotatePanel::SetAfterEffectDampening(float perSecond) {
    if (!std::isfinite(perSecond) || perSecond <= 0.0f) {
        refusals_.Refuse(*this, "RotatePanel :: refused afterEffectDampening " +
                                        std::to_string(perSecond) +
                                        ", which would never stop "
                                        "the inertia; kept " +
                                        std::to_string(afterEffectDampening_));
        return;
    }
    afterEffectDampening_ = perSecond;
}

void RotatePanel::SetAfterEffectMaxLength(float degrees) {
    // Zero is accepted and switches the inertia off, as the routine ends at once when it has no
    // length to work with.
    if (!std::isfinite(degrees) || degrees < 0.0f) {
        refusals_.Refuse(*this, "RotatePanel :: refused afterEffectMaxLength " +
                                        std::to_string(degrees) + "; kept " +
                                        std::to_string(afterEffectMaxLength_));
        return;
    }
    afterEffectMaxLength_ = degrees;
}

bool RotatePanel::IsAfterRotateEffectRunning() const {
    return IsRoutineRunning(afterRotateRoutine_);
}

glm::vec2 RotatePanel::ToInputSpace(glm::vec2 topLeftPoint, const engine::Screen& screen) {
    // Flips the vertical axis: on a screen 800 high, a point 100 below the top becomes 700. A drag
    // upward therefore gives a positive y.
    return {topLeftPoint.x, static_cast<float>(screen.Height()) - topLeftPoint.y};
}

glm::vec2 RotatePanel::GetInputPosition(const engine::PointerEventData& data,
                                        const engine::Screen& screen) {
    return ToInputSpace(data.position, screen);
}

void RotatePanel::Awake() {
    refusals_.Flush(GetWorld());
}

void RotatePanel::OnDisable() {
    // Frees the panel from a drag cut short by disabling it; otherwise the pointer kept here would
    // block the next OnBeginDrag.
    dragPointer_.reset();
    prevInputPosition_.reset();
}

// The drag is measured from where the pointer went down, so the few pixels it takes to tell a
// drag from a tap turn the view too.
void RotatePanel::OnBeginDrag(const engine::PointerEventData& data) {
    // A second finger is ignored while the first one drags.
    if (dragPointer_) {
        return;
    }
    StopAfterRotateEffect();
    dragPointer_ = data.pointerId;
    // Cleared so that a drag that ends without a measured move does not run on with the step of
    // the one before.
    inputDiff_ = glm::vec2(0.0f);
    prevInputPosition_.reset();
    if (IsFinite(data.pressPosition)) {
        prevInputPosition_ = ToInputSpace(data.pressPosition, GetWorld().GetScreen());
    }
}

void RotatePanel::OnDrag(const engine::PointerEventData& data) {
    // An empty dragPointer_ equals no pointer id, so moves outside a drag are dropped here too.
    if (dragPointer_ != data.pointerId) {
        return;
    }
    if (!IsFinite(data.position)) {
        GetWorld().GetLog().Warning("RotatePanel :: ignored a drag to a non-finite position");
        return;
    }
    const glm::vec2 position = GetInputPosition(data, GetWorld().GetScreen());
    // Without a finite press position the first move only sets the point to measure from. The
    // difference goes to the camera unscaled, so 10 pixels turn it by 10 degrees.
    if (prevInputPosition_) {
        inputDiff_ = position - *prevInputPosition_;
        UpdateCameraPosition(inputDiff_);
    }
    prevInputPosition_ = position;
}

void RotatePanel::OnEndDrag(const engine::PointerEventData& data) {
    if (dragPointer_ != data.pointerId) {
        return;
    }
    dragPointer_.reset();
    prevInputPosition_.reset();
    StopAfterRotateEffect();
    afterRotateRoutine_ = StartRoutine(AfterRotateEffect());
}

void RotatePanel::StopAfterRotateEffect() {
    StopRoutine(afterRotateRoutine_);
}

// Each frame turns by the step left, which shrinks at the dampening rate; the last step is
// clamped at nothing, so the view never turns back at the end.
engine::Routine RotatePanel::AfterRotateEffect() {
    const float length = glm::length(inputDiff_);
    float magnitude = std::min(length, afterEffectMaxLength_);
    // Also keeps the division below from a length of zero.
    if (!(magnitude > 0.0f)) {
        co_return;
    }
    const glm::vec2 direction = inputDiff_ / length;
    // With a dampening of 60 per second and frames of 0.02 seconds, a step of 3 shrinks to 1.8,
    // 0.6 and then 0. The step shrinks even while the camera ignores it during a glide.
    while (magnitude > 0.0f) {
        co_await engine::NextFrame{};
        const auto frameSeconds = static_cast<float>(GetWorld().GetTime().DeltaSeconds());
        magnitude = std::max(0.0f, magnitude - frameSeconds * afterEffectDampening_);
        UpdateCameraPosition(direction * magnitude);
    }
}

void RotatePanel::UpdateCameraPosition(glm::vec2 inputDiff) {
    if (NewCameraController* camera = Camera()) {
        camera->Orbit(inputDiff);
    }
}

// The world's controller is looked up again only when the one found before is gone or being
// replaced, since the lookup walks the scene.
NewCameraController* RotatePanel::Camera() {
    // An object whose destruction is only requested can still be reached through the reference, so
    // that is asked for separately.
    if (!camera_ || camera_->IsDestroyRequested() ||
        camera_->GetGameObject().IsDestroyRequested()) {
        camera_ = NewCameraController::Singleton(GetWorld());
    }
    // Only reports a missing camera; the null is returned all the same, and UpdateCameraPosition
    // then drops the step.
    engine::IsWired(*this, camera_.Get(), "the world's camera: build the yard with YardBuilder");
    return camera_.Get();
}

}  // namespace tankyard
