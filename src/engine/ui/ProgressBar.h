#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace tankyard::engine {

class RectTransform;

// A bar that shows a value between a minimum and a maximum by the width of its fill: the fill
// widget's right anchor follows the normalised value, so any Image on it is drawn that wide.
// The value is kept as set and read clamped to the range, so setting the maximum after the value
// (or before) gives the same bar.
class ProgressBar final : public Component {
public:
    [[nodiscard]] float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    [[nodiscard]] float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    // The value within [MinValue, MaxValue].
    [[nodiscard]] float Value() const;
    void SetValue(float value);
    // 0 at the minimum, 1 at the maximum; 0 when the range is empty.
    [[nodiscard]] float NormalizedValue() const;

    [[nodiscard]] RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* fill);

private:
    void ShowValue();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    ObjectRef<RectTransform> fillRect_;
};

}  // namespace tankyard::engine
