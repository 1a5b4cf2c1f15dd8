#pragma once

namespace tankyard {

// The turn of one spin of the prize wheel, in degrees relative to where the wheel stood when the
// spin began (negative is clockwise): a whole turn speeding up, whole turns at constant speed,
// then the slowing turn that stops the chosen segment under the pointer. A plain value that the
// wheel samples every frame, so the turn depends on elapsed time alone, never on the frame rate.
class SpinTween {
public:
    struct Timings {
        float speedUpSeconds = 0;
        float loopSeconds = 0;
        int loops = 0;
        float slowDownSeconds = 0;
    };

    // finalTurnDegrees is the slowing stretch, between -720 and -360. Negative durations and
    // loop counts count as 0.
    SpinTween(const Timings& timings, float finalTurnDegrees);

    // The final stretch for a segment that a counter-clockwise turn of `upAngleDegrees`, in
    // [0, 360), would bring under the pointer as the spin starts: the same place reached
    // clockwise, more than one whole turn and at most two, so even a repeat of the same segment
    // visibly spins.
    [[nodiscard]] static float FinalTurnFor(float targetAngleDegrees);

    [[nodiscard]] float TotalSeconds() const;
    // The turn so far after `seconds`; the whole turn from TotalSeconds on.
    [[nodiscard]] float TurnAt(float seconds) const;
    [[nodiscard]] float TotalTurn() const;

private:
    Timings timings_;
    float finalTurn_;
};

}  // namespace tankyard
