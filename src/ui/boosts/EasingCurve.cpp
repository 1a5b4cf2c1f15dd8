#include "ui/boosts/EasingCurve.h"

namespace tankyard {

float EasingCurve::Evaluate(float time) const {
    if (!(timeEnd_ > timeStart_)) {
        return time < timeEnd_ ? valueStart_ : valueEnd_;
    }
    float progress = (time - timeStart_) / (timeEnd_ - timeStart_);
    // Written so that NaN, which fails every comparison, lands on the first key.
    if (!(progress > 0.0f)) {
        progress = 0.0f;
    } else if (progress > 1.0f) {
        progress = 1.0f;
    }
    const float eased = progress * progress * (3.0f - 2.0f * progress);
    return valueStart_ + (valueEnd_ - valueStart_) * eased;
}

}  // namespace tankyard
