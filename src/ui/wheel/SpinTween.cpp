/*
 * Computes a wheel's turn as a pure function of elapsed seconds: TurnAt finds the stage that the
 * time falls in and adds the turns of the stages before it. The constructor cleans the timings, so
 * the other methods rely on finite durations and a loop count of at least 0.
 */
#include "ui/wheel/SpinTween.h"

#include <algorithm>
#include <cmath>

namespace tankyard {

namespace {

constexpr float FULL_TURN = -360.0f;

float CubicIn(float t) {
    return t * t * t;
}

float CubicOut(float t) {
    const float rest = 1.0f - t;
    return 1.0f - rest * rest * rest;
}

// How far through a stage of `length` seconds the time `t` since its start is, in [0, 1]; a
// stage of no length is over at once.
float Progress(float t, float length) {
    if (length <= 0) {
        return 1.0f;
    }
    return std::clamp(t / length, 0.0f, 1.0f);
}

float NotNegative(float value) {
    // The finite test comes first, so NaN and infinity both become 0.
    return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
}

}  // namespace

SpinTween::SpinTween(const Timings& timings, float finalTurnDegrees)
    : timings_{NotNegative(timings.speedUpSeconds), NotNegative(timings.loopSeconds),
               std::max(timings.loops, 0), NotNegative(timings.slowDownSeconds)},
      finalTurn_(finalTurnDegrees) {}

float SpinTween::FinalTurnFor(float targetAngleDegrees) {
    // For 90 degrees this gives 90 - 720 = -630, which ends at the same place.
    return targetAngleDegrees + 2 * FULL_TURN;
}

float SpinTween::TotalSeconds() const {
    return timings_.speedUpSeconds + timings_.loopSeconds * static_cast<float>(timings_.loops) +
           timings_.slowDownSeconds;
}

float SpinTween::TotalTurn() const {
    return FULL_TURN * static_cast<float>(1 + timings_.loops) + finalTurn_;
}

float SpinTween::TurnAt(float seconds) const {
    float t = NotNegative(seconds);
    if (t < timings_.speedUpSeconds) {
        return FULL_TURN * CubicIn(Progress(t, timings_.speedUpSeconds));
    }
    float turn = FULL_TURN;
    t -= timings_.speedUpSeconds;
    const float loopsSeconds = timings_.loopSeconds * static_cast<float>(timings_.loops);
    if (t < loopsSeconds) {
        // The division needs no guard: t is below loopsSeconds here, so loopSeconds is above 0.
        return turn + FULL_TURN * t / timings_.loopSeconds;
    }
    turn += FULL_TURN * static_cast<float>(timings_.loops);
    t -= loopsSeconds;
    return turn + finalTurn_ * CubicOut(Progress(t, timings_.slowDownSeconds));
}

}  // namespace tankyard
