/*
 * Evaluates a piecewise curve over keys that the constructor checks, sorts and strips of duplicate
 * times. Evaluate relies on that order: it clamps outside the key range, finds the two keys around
 * the time by binary search and lets Blend interpolate between them.
 */
#include "engine/Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace tankyard::engine {

namespace {

bool IsFinite(const Curve::Key& key) {
    return std::isfinite(key.time) && std::isfinite(key.value);
}

// The keys sorted by time with one key per time: the last given of equal times.
std::vector<Curve::Key> Sorted(std::vector<Curve::Key> keys) {
    // Stability keeps keys of equal time in the order given, so overwriting the back leaves the
    // last one: (1, 5), (1, 7) becomes (1, 7).
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Curve::Key& a, const Curve::Key& b) { return a.time < b.time; });
    std::vector<Curve::Key> unique;
    for (const Curve::Key& key : keys) {
        if (!unique.empty() && unique.back().time == key.time) {
            unique.back() = key;
        } else {
            unique.push_back(key);
        }
    }
    return unique;
}

}  // namespace

Curve::Curve() : keys_{{0.0f, 0.0f}, {1.0f, 1.0f}} {}

Curve::Curve(std::vector<Key> keys, CurveEasing easing) : easing_(easing) {
    if (keys.empty()) {
        throw std::invalid_argument("Curve :: a curve needs at least one key");
    }
    // Checked before sorting, because a NaN time would break the ordering the sort depends on.
    for (const Key& key : keys) {
        if (!IsFinite(key)) {
            throw std::invalid_argument("Curve :: key (" + std::to_string(key.time) + ", " +
                                        std::to_string(key.value) + ") is not finite");
        }
    }
    keys_ = Sorted(std::move(keys));
}

Curve Curve::EaseInOut() {
    return Curve({{0.0f, 0.0f}, {1.0f, 1.0f}}, CurveEasing::EaseInOut);
}

float Curve::Evaluate(float time) const {
    if (!std::isfinite(time) || time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The returns above leave a time strictly inside the range, so next is neither the first key
    // nor the end. A time exactly on a key makes that key the left one, with share 0.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    return Blend(*std::prev(next), *next, time);
}

float Curve::Blend(const Key& from, const Key& to, float time) const {
    const float share = (time - from.time) / (to.time - from.time);
    // The cubic has zero slope at 0 and 1; a share of 0.25 becomes 0.0625 * 2.5 = 0.15625.
    const float eased =
            easing_ == CurveEasing::EaseInOut ? share * share * (3.0f - 2.0f * share) : share;
    return from.value + (to.value - from.value) * eased;
}

}  // namespace tankyard::engine
