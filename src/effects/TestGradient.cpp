#include "effects/TestGradient.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace tankyard {

int TestGradient::CUTOFF() {
    static const int id = engine::Material::PropertyToID("_Cutoff");
    return id;
}

void TestGradient::SetValue(float value) {
    val_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

void TestGradient::Update() {
    const auto frameSeconds = static_cast<float>(GetWorld().GetTime().DeltaSeconds());
    if (delay_ > 0.0f) {
        delay_ -= frameSeconds;
        return;
    }
    val_ += (dir_ ? -SPEED : SPEED) * frameSeconds;
    // Only the end it moves towards turns it, so a frame without time at the other end does not.
    if (dir_ ? val_ <= 0.0f : val_ >= 1.0f) {
        val_ = std::clamp(val_, 0.0f, 1.0f);
        delay_ = PAUSE_SECONDS;
        dir_ = !dir_;
    }
    if (m_) {
        m_->SetFloat(CUTOFF(), val_);
    }
}

}  // namespace tankyard
