#include "ui/wheel/SpinTween.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tankyard {
namespace {

constexpr SpinTween::Timings TIMINGS = {
        .speedUpSeconds = 0.5f, .loopSeconds = 0.4f, .loops = 3, .slowDownSeconds = 2.0f};

// The final stretch turns clockwise by more than one whole turn and at most two, and ends with
// the segment under the pointer, whatever the segment's angle: a repeat of the same segment
// (angle 0) still spins.
TEST(SpinTween, TheFinalTurnLiesBetweenOneAndTwoTurnsClockwiseAndReachesTheSegment) {
    const struct {
        float upAngle;
        float finalTurn;
    } cases[] = {
            {0, -720},
            {45, -675},
            {180, -540},
            {359.5f, -360.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upAngle);
        const float turn = SpinTween::FinalTurnFor(c.upAngle);
        EXPECT_FLOAT_EQ(turn, c.finalTurn);
        EXPECT_NEAR(std::fmod(turn + 720.0f, 360.0f), std::fmod(c.upAngle, 360.0f), 1e-3);
    }
}

TEST(SpinTween, TurnsThroughItsStagesAndStopsAtTheTotal) {
    const SpinTween tween(TIMINGS, -540);
    EXPECT_FLOAT_EQ(tween.TotalSeconds(), 3.7f);
    EXPECT_FLOAT_EQ(tween.TotalTurn(), -360 * 4 - 540);
    const struct {
        float seconds;
        float turn;
    } cases[] = {
            {0, 0},
            // Cubic ease-in: an eighth of the turn at half the time.
            {0.25f, -45},
            {0.5f, -360},
            // Linear loops: half a turn at half a loop.
            {0.7f, -540},
            {1.7f, -1440},
            // Cubic ease-out: seven eighths of the final stretch at half its time.
            {2.7f, -1440 - 540 * 0.875f},
            {3.7f, -1980},
            {100, -1980},
            {-1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_NEAR(tween.TurnAt(c.seconds), c.turn, 1e-2);
    }
}

TEST(SpinTween, BadTimingsCountAsNoTime) {
    const SpinTween tween(
            {.speedUpSeconds = -1, .loopSeconds = NAN, .loops = -2, .slowDownSeconds = 0}, -400);
    EXPECT_FLOAT_EQ(tween.TotalSeconds(), 0);
    EXPECT_FLOAT_EQ(tween.TurnAt(0), -760);
}

}  // namespace
}  // namespace tankyard
