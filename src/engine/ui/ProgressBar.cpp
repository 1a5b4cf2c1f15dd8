/*
 * Stores the value and its limits as given and, after every change, stretches the fill widget to
 * the matching fraction of its parent.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tankyard::engine {

void ProgressBar::SetMinValue(float value) {
    minValue_ = value;
    ShowValue();
}

void ProgressBar::SetMaxValue(float value) {
    maxValue_ = value;
    ShowValue();
}

float ProgressBar::Value() const {
    // Ordering the limits first keeps std::clamp valid when the minimum exceeds the maximum.
    return std::clamp(value_, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
}

void ProgressBar::SetValue(float value) {
    value_ = std::isnan(value) ? minValue_ : value;
    ShowValue();
}

float ProgressBar::NormalizedValue() const {
    const float range = maxValue_ - minValue_;
    if (!(std::abs(range) > 0.0f)) {
        return 0.0f;
    }
    // Reversed limits work too: from 20 to 10, a value of 15 gives -5 / -10 = 0.5.
    return std::clamp((Value() - minValue_) / range, 0.0f, 1.0f);
}

void ProgressBar::SetFillRect(RectTransform* fill) {
    fillRect_ = fill;
    ShowValue();
}

void ProgressBar::ShowValue() {
    if (!fillRect_) {
        return;
    }
    fillRect_->SetAnchors({0.0f, 0.0f}, {NormalizedValue(), 1.0f});
    // The anchors alone set the width, so leftover size or offset must be zero.
    fillRect_->SetSizeDelta({0.0f, 0.0f});
    fillRect_->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace tankyard::engine
