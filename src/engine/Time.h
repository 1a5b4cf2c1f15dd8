#pragma once

#include <cstdint>

namespace tankyard::engine {

// Engine time: the sum of the frame deltas given to World::Step, held in whole 100-ns ticks so
// that waits compare exactly (ten frames of 0.1 s are exactly one second). Neither the time nor
// the delta moves while the application is paused.
class Time {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    // Longer than any run (about 14,600 years); waits beyond it, infinity included, end here.
    static constexpr std::int64_t FOREVER_TICKS = std::int64_t{1} << 62;

    double ElapsedSeconds() const { return static_cast<double>(elapsedTicks_) / TICKS_PER_SECOND; }
    std::int64_t ElapsedTicks() const { return elapsedTicks_; }
    // The delta of the current frame in seconds; 0 while paused.
    double DeltaSeconds() const { return static_cast<double>(deltaTicks_) / TICKS_PER_SECOND; }
    std::int64_t DeltaTicks() const { return deltaTicks_; }
    // Number of frames begun so far; the first Step is frame 1.
    std::uint64_t FrameCount() const { return frameCount_; }
    bool IsPaused() const { return paused_; }

    // Starts a frame. A negative or non-finite delta counts as 0, so a clock glitch of the host
    // never runs engine time backwards.
    void BeginFrame(double deltaSeconds);
    void SetPaused(bool paused) { paused_ = paused; }

    // Rounds to the nearest tick; NaN and values up to 0 give 0, values beyond FOREVER_TICKS
    // give FOREVER_TICKS, so a sum of engine time and a tick count cannot overflow.
    static std::int64_t SecondsToTicks(double seconds);

private:
    std::int64_t elapsedTicks_ = 0;
    std::int64_t deltaTicks_ = 0;
    std::uint64_t frameCount_ = 0;
    bool paused_ = false;
};

}  // namespace tankyard::engine
