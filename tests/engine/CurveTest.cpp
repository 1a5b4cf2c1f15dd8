/*
 * Evaluates linear and eased curves at, between and beyond their keys, then checks the shape of
 * the eased curve and the keys a constructor must refuse. Outside its keys a curve holds the
 * nearest end value, and a time that is not finite gives the first one.
 */
#include "engine/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace tankyard::engine {
namespace {

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();

TEST(Curve, EvaluatesBetweenAndBeyondItsKeys) {
    const Curve line;
    // Eased values follow 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    const Curve eased = Curve::EaseInOut();
    // Given out of order, with the value at 0.5 written twice: the later one counts.
    const Curve steps({{1, 10}, {0, 0}, {0.5f, 99}, {0.5f, 2}}, CurveEasing::Linear);
    // With a single key there is no span to interpolate, so its value holds at every time.
    const Curve flat({{0.3f, 7}}, CurveEasing::EaseInOut);
    // The rows refer to the curves above without copying them. Once sorted, steps runs 0, 2, 10 at
    // times 0, 0.5 and 1, so 0.75 gives 2 + 8 / 2 = 6.
    const struct {
        const char* name;
        const Curve& curve;
        float time;
        float expected;
    } cases[] = {
            {"line", line, 0, 0},
            {"line", line, 0.25f, 0.25f},
            {"line", line, 1, 1},
            {"line before its start", line, -3, 0},
            {"line after its end", line, 4, 1},
            {"line at NaN", line, NOT_A_NUMBER, 0},
            {"line at infinity", line, INFINITE, 0},
            {"eased", eased, 0.5f, 0.5f},
            {"eased", eased, 0.25f, 0.15625f},
            {"eased", eased, 0.75f, 0.84375f},
            {"eased after its end", eased, 1.5f, 1},
            {"steps", steps, 0.25f, 1},
            {"steps", steps, 0.5f, 2},
            {"steps", steps, 0.75f, 6},
            {"one key", flat, -1, 7},
            {"one key", flat, 0.3f, 7},
            {"one key", flat, 2, 7},
    };
    for (const auto& [name, curve, time, expected] : cases) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << name << " at " << time;
    }
}

// A glide shaped by the eased curve must neither jump at its start nor overshoot its end.
TEST(Curve, EaseInOutStartsAndEndsFlatAndRisesInBetween) {
    const Curve eased = Curve::EaseInOut();
    // A straight line would give 0.01 here; the eased curve gives about 0.0003.
    EXPECT_LT(eased.Evaluate(0.01f), 0.001f);
    EXPECT_GT(eased.Evaluate(0.99f), 0.999f);
    float previous = 0;
    for (int step = 1; step <= 100; ++step) {
        // Computed from the step each time, so rounding errors do not add up and the last time is
        // exactly 1.
        const float time = static_cast<float>(step) / 100.0f;
        const float value = eased.Evaluate(time);
        EXPECT_GE(value, previous) << time;
        EXPECT_LE(value, 1.0f) << time;
        // The two halves mirror each other: 0.15625 at 0.25 and 0.84375 at 0.75 add up to 1.
        EXPECT_NEAR(value + eased.Evaluate(1.0f - time), 1.0f, 1e-6f) << "symmetry at " << time;
        previous = value;
    }
}

TEST(Curve, RefusesKeysItCouldNotEvaluate) {
    // No keys at all, a NaN time, an infinite value and an infinite time.
    const std::vector<std::vector<Curve::Key>> cases = {
            {},
            {{0, 0}, {NOT_A_NUMBER, 1}},
            {{0, INFINITE}},
            {{-INFINITE, 0}, {1, 1}},
    };
    for (const auto& keys : cases) {
        EXPECT_THROW(Curve(keys, CurveEasing::Linear), std::invalid_argument) << keys.size();
    }
}

}  // namespace
}  // namespace tankyard::engine
