#pragma once

#include "engine/Clock.h"

namespace tankyard::engine {

// A clock that only moves when told to, for tests and tools. It may also be set back, which is
// how callers exercise a device clock that jumps into the past.
class FakeClock final : public Clock {
public:
    // 2025-01-01 00:00:00 UTC: a plausible "now" so that saved times look like real ones.
    static constexpr std::int64_t DEFAULT_START_TICKS = 638'712'864'000'000'000;

    explicit FakeClock(std::int64_t utcNowTicks = DEFAULT_START_TICKS) : now_(utcNowTicks) {}

    std::int64_t UtcNowTicks() const override { return now_; }
    void SetUtcNowTicks(std::int64_t ticks) { now_ = ticks; }
    void Advance(std::int64_t ticks) { now_ += ticks; }
    // Rounds to the nearest tick.
    void AdvanceSeconds(double seconds);

private:
    std::int64_t now_;
};

}  // namespace tankyard::engine
