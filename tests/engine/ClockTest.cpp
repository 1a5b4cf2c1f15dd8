/*
 * Checks clocks and frame time that count in whole ticks of 100 ns. The epoch constants are
 * compared with dates from the standard calendar, the system clock with readings taken just before
 * and after it, and the fake clock with sums done by hand. The Time tests cover exact addition,
 * deltas that must be ignored, and the limits of turning seconds into ticks.
 */
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/FakeClock.h"
#include "engine/SystemClock.h"
#include "engine/Time.h"

namespace tankyard::engine {
namespace {

using namespace std::chrono;

// Ticks of a calendar date, computed from the calendar rather than from the engine's constants.
std::int64_t TicksOf(year_month_day date) {
    // Day 0 is 1 January of year 1, so the difference is the number of whole days since then.
    const auto days = sys_days(date) - sys_days(year(1) / January / 1);
    return duration_cast<seconds>(days).count() * Clock::TICKS_PER_SECOND;
}

TEST(ClockTest, EpochConstantsMatchTheCalendar) {
    EXPECT_EQ(Clock::UNIX_EPOCH_TICKS, TicksOf(year(1970) / January / 1));
    EXPECT_EQ(Clock::UNIX_EPOCH_TICKS, 621'355'968'000'000'000);
    EXPECT_EQ(FakeClock::DEFAULT_START_TICKS, TicksOf(year(2025) / January / 1));
}

TEST(ClockTest, SystemClockReadsTheMachineTime) {
    const auto before = system_clock::now();
    const std::int64_t ticks = SystemClock().UtcNowTicks();
    const auto after = system_clock::now();
    // Cuts both readings to whole ticks, so that the comparison with the clock's own ticks is
    // fair; equal values are allowed on both sides.
    const auto toTicks = [](system_clock::time_point point) {
        return Clock::UNIX_EPOCH_TICKS +
               duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                       point.time_since_epoch())
                       .count();
    };
    EXPECT_GE(ticks, toTicks(before));
    EXPECT_LE(ticks, toTicks(after));
}

TEST(ClockTest, FakeClockMovesOnlyWhenToldAndMayGoBack) {
    FakeClock clock(1'000);
    clock.AdvanceSeconds(1.5);
    // 1,000 + 1.5 x 10,000,000 ticks.
    EXPECT_EQ(clock.UtcNowTicks(), 15'001'000);
    clock.AdvanceSeconds(-2.0);
    // This goes below zero, to -4,999,000, and must not be clamped.
    EXPECT_EQ(clock.UtcNowTicks(), 15'001'000 - 20'000'000);
    clock.SetUtcNowTicks(42);
    EXPECT_EQ(clock.UtcNowTicks(), 42);
}

TEST(TimeTest, FrameDeltasAddUpExactly) {
    Time time;
    // Ten additions of 0.1 as doubles fall just short of 1.0. As ticks they are 10 x 1,000,000,
    // which is exact.
    for (int i = 0; i < 10; ++i) {
        time.BeginFrame(0.1);
    }
    EXPECT_EQ(time.ElapsedTicks(), Time::TICKS_PER_SECOND);
    EXPECT_EQ(time.ElapsedSeconds(), 1.0);
    EXPECT_EQ(time.FrameCount(), 10U);
}

TEST(TimeTest, BadDeltasAndPausedFramesLeaveTimeStanding) {
    Time time;
    time.BeginFrame(0.5);
    for (const double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
        // A negative, NaN or infinite delta counts as a frame of no length.
        time.BeginFrame(bad);
        EXPECT_EQ(time.DeltaTicks(), 0) << bad;
    }
    time.SetPaused(true);
    time.BeginFrame(0.5);
    EXPECT_EQ(time.DeltaSeconds(), 0.0);
    EXPECT_EQ(time.ElapsedSeconds(), 0.5);
    // Every BeginFrame counts, even with no time passing: one good, three bad and one paused.
    EXPECT_EQ(time.FrameCount(), 5U);
}

TEST(TimeTest, SecondsBecomeWholeTicksWithinSafeBounds) {
    struct Case {
        double seconds;
        std::int64_t ticks;
    };
    // A sixtieth of a second is 166,666.67 ticks and rounds up to 166,667. Negative and NaN
    // seconds become 0, and values too large for 64 bits stop at FOREVER_TICKS.
    const Case cases[] = {
            {0.1, 1'000'000},
            {1.0 / 60.0, 166'667},
            {-1.0, 0},
            {std::numeric_limits<double>::quiet_NaN(), 0},
            {1e300, Time::FOREVER_TICKS},
            {std::numeric_limits<double>::infinity(), Time::FOREVER_TICKS},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Time::SecondsToTicks(c.seconds), c.ticks) << c.seconds;
    }
}

}  // namespace
}  // namespace tankyard::engine
