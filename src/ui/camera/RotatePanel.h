#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/PointerEventData.h"
#include "ui/camera/SettingRefusals.h"

namespace tankyard {

class NewCameraController;

// The screen-wide panel beneath every other widget whose drags turn the world's camera: one
// pixel of a drag turns the view one degree, a drag upward lowers it. When the drag ends the
// view turns on by its last step, slowing down until it stops.
//
// It follows one pointer at a time, the first to begin a drag, so a second finger does not
// fight the first.
class RotatePanel final : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    static constexpr float DEFAULT_AFTER_EFFECT_DAMPENING = 30.0f;
    static constexpr float DEFAULT_AFTER_EFFECT_MAX_LENGTH = 10.0f;

    // Set in the scene. A value a setter refuses is logged and the old one kept.
    // How much of the inertia's step is lost per second: finite and above 0, so that the
    // inertia always ends.
    [[nodiscard]] float AfterEffectDampening() const { return afterEffectDampening_; }
    void SetAfterEffectDampening(float perSecond);
    // The largest step the inertia starts with, in degrees per frame: finite, at least 0 (0
    // turns the inertia off).
    [[nodiscard]] float AfterEffectMaxLength() const { return afterEffectMaxLength_; }
    void SetAfterEffectMaxLength(float degrees);

    // The last step of the drag, in pixels, y up.
    [[nodiscard]] glm::vec2 InputDiff() const { return inputDiff_; }
    [[nodiscard]] bool IsAfterRotateEffectRunning() const;

    // Where the pointer of a drag notification is, in pixels from the bottom left of the
    // screen, so that a drag upward has a positive y.
    [[nodiscard]] static glm::vec2 GetInputPosition(const engine::PointerEventData& data,
                                                    const engine::Screen& screen);
    // Turns the world's camera by the step.
    void UpdateCameraPosition(glm::vec2 inputDiff);
    void StopAfterRotateEffect();

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

protected:
    void Awake() override;
    // A drag whose end this panel will not hear (it was disabled meanwhile) is forgotten.
    void OnDisable() override;

private:
    static glm::vec2 ToInputSpace(glm::vec2 topLeftPoint, const engine::Screen& screen);
    engine::Routine AfterRotateEffect();
    NewCameraController* Camera();

    float afterEffectDampening_ = DEFAULT_AFTER_EFFECT_DAMPENING;
    float afterEffectMaxLength_ = DEFAULT_AFTER_EFFECT_MAX_LENGTH;
    glm::vec2 inputDiff_{0.0f};
    // Unknown until the drag has had a finite position.
    std::optional<glm::vec2> prevInputPosition_;
    // The pointer whose drag turns the view.
    std::optional<int> dragPointer_;
    engine::RoutineHandle afterRotateRoutine_;
    engine::ObjectRef<NewCameraController> camera_;
    SettingRefusals refusals_;
};

}  // namespace tankyard
