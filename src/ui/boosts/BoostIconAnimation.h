#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Curve.h"

namespace tankyard {

// Flies the icon it sits on from where it is at Init to a target, eased by a curve, and destroys
// the icon's object on arrival. The boost panel adds one to each fresh icon it sends off.
class BoostIconAnimation final : public engine::Component {
public:
    static constexpr float DEFAULT_DURATION = 1.0f;

    // Takes the icon's world position now as the start. A duration that is not a positive
    // number is logged and the icon arrives in the next frame.
    void Init(glm::vec3 targetPos, float duration, const engine::Curve& curve);

    [[nodiscard]] bool IsInited() const { return inited_; }
    [[nodiscard]] glm::vec3 StartPos() const { return startPos_; }
    [[nodiscard]] glm::vec3 TargetPos() const { return targetPos_; }
    [[nodiscard]] float FlightTime() const { return duration_; }
    // 0 at the start, 1 on arrival.
    [[nodiscard]] float Progress() const { return t_; }

protected:
    // Steps by engine time, so the flight takes as long whatever the frame rate, and stands
    // still while the application is paused.
    void Update() override;

private:
    bool inited_ = false;
    engine::Curve curve_ = engine::Curve::EaseInOut();
    glm::vec3 targetPos_{0.0f};
    glm::vec3 startPos_{0.0f};
    float duration_ = DEFAULT_DURATION;
    float t_ = 0.0f;
};

}  // namespace tankyard
