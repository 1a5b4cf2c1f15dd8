/*
 * Moves an object from its position at Init to a target: t_ counts the fraction of the flight time
 * that has passed, and a curve turns it into the share of the way covered.
 */
#include "ui/boosts/BoostIconAnimation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>

#include "engine/Transform.h"
#include "engine/World.h"

namespace tankyard {

void BoostIconAnimation::Init(glm::vec3 targetPos, float duration, const engine::Curve& curve) {
    targetPos_ = targetPos;
    curve_ = curve;
    duration_ = duration;
    // NaN would pass the second test, so the first has to catch it.
    if (!std::isfinite(duration) || duration <= 0.0f) {
        GetWorld().GetLog().Warning("BoostIconAnimation :: The flight time " +
                                    std::to_string(duration) +
                                    " s is no positive number; the icon arrives at once.");
        duration_ = 0.0f;
    }
    startPos_ = GetTransform().Position();
    t_ = 0.0f;
    inited_ = true;
}

void BoostIconAnimation::Update() {
    if (!inited_) {
        return;
    }
    if (t_ < 1.0f) {
        // A frame of 0.1 s in a flight of 0.5 s adds 0.2; a duration of 0 must not reach the
        // division.
        t_ = duration_ > 0.0f
                     ? t_ + static_cast<float>(GetWorld().GetTime().DeltaSeconds()) / duration_
                     : 1.0f;
    }
    const float along = std::clamp(curve_.Evaluate(t_), 0.0f, 1.0f);
    GetTransform().SetPosition(glm::mix(startPos_, targetPos_, along));
    if (t_ >= 1.0f) {
        Destroy(GetGameObject());
    }
}

}  // namespace tankyard
