#pragma once

#include <vector>

namespace tankyard::engine {

// How a curve runs from one key to the next.
enum class CurveEasing {
    // At a constant rate.
    Linear,
    // Leaving and reaching each key with a flat tangent (a cubic ease-in-out), so whatever the
    // curve drives starts and stops gently at every key.
    EaseInOut,
};

// A curve of one variable through keys, for shaping progress (a glide's 0 to 1) into an
// interpolation factor. Before the first key it holds the first key's value, after the last
// key the last one's. A plain value: copy it freely.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;

        bool operator==(const Key&) const = default;
    };

    // The straight line from (0, 0) to (1, 1).
    Curve();
    // The keys in any order; they are kept sorted by time, and of keys at one time the last
    // given wins. Throws std::invalid_argument for no keys or a non-finite time or value: a
    // curve is written by the scene, so a bad one is a programming error.
    Curve(std::vector<Key> keys, CurveEasing easing);

    // From (0, 0) to (1, 1), slow at both ends.
    static Curve EaseInOut();

    // The value at `time`; a non-finite time gives the first key's value, so a broken input
    // never turns into a broken output.
    [[nodiscard]] float Evaluate(float time) const;

    [[nodiscard]] const std::vector<Key>& Keys() const { return keys_; }
    [[nodiscard]] CurveEasing Easing() const { return easing_; }

private:
    [[nodiscard]] float Blend(const Key& from, const Key& to, float time) const;

    std::vector<Key> keys_;
    CurveEasing easing_ = CurveEasing::Linear;
};

}  // namespace tankyard::engine
