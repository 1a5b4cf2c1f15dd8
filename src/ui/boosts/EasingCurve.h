#pragma once

namespace tankyard {

// A curve between two keys that eases in and out: it leaves the first key and reaches the second
// with no speed, and moves fastest halfway. Times before the first key give its value, times
// after the second the second's, so a flight that overshoots its end stays at the end.
class EasingCurve {
public:
    static EasingCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
        return EasingCurve(timeStart, valueStart, timeEnd, valueEnd);
    }

    // A time that is not a number gives the first key's value.
    [[nodiscard]] float Evaluate(float time) const;

private:
    EasingCurve(float timeStart, float valueStart, float timeEnd, float valueEnd)
        : timeStart_(timeStart), valueStart_(valueStart), timeEnd_(timeEnd), valueEnd_(valueEnd) {}

    float timeStart_;
    float valueStart_;
    float timeEnd_;
    float valueEnd_;
};

}  // namespace tankyard
