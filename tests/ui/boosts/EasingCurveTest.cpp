/*
 * Checks the values of an ease-in-out curve between two keys, beyond them, and where both share
 * one time.
 */
#include "ui/boosts/EasingCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace tankyard {
namespace {

// Between the keys the values follow 3t² - 2t³: at 0.1 that is 0.03 - 0.002 = 0.028. NaN gives the
// first key's value.
TEST(EasingCurve, LeavesAndReachesItsKeysSlowlyAndStaysAtThemOutside) {
    const EasingCurve curve = EasingCurve::EaseInOut(0, 0, 1, 1);
    const struct {
        float time;
        float value;
    } cases[] = {
            {-1.0f, 0.0f},  {0.0f, 0.0f},
            {0.1f, 0.028f}, {0.5f, 0.5f},
            {0.9f, 0.972f}, {1.0f, 1.0f},
            {2.5f, 1.0f},   {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-6f);
    }
}

TEST(EasingCurve, SpansTheKeysItIsGiven) {
    const EasingCurve curve = EasingCurve::EaseInOut(2, 10, 4, 20);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 15);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 20);
    // With no time between the keys, there is no span to divide by.
    const EasingCurve step = EasingCurve::EaseInOut(1, 0, 1, 1);
    EXPECT_FLOAT_EQ(step.Evaluate(0.5f), 0) << "keys at one time: a step there";
    EXPECT_FLOAT_EQ(step.Evaluate(1), 1);
}

}  // namespace
}  // namespace tankyard
