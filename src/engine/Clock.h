#pragma once

#include <cstdint>

namespace tankyard::engine {

// The source of wall-clock time. Ticks are 100-ns units since 0001-01-01 00:00:00 UTC, the
// representation every saved time uses, so the game never converts between epochs itself.
class Clock {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    // Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    virtual ~Clock() = default;
    virtual std::int64_t UtcNowTicks() const = 0;
};

}  // namespace tankyard::engine
