/*
 * Converts the system clock's time since the Unix epoch to whole ticks, dropping any remainder,
 * and shifts it by UNIX_EPOCH_TICKS.
 */
#include "engine/SystemClock.h"

#include <chrono>

namespace tankyard::engine {

std::int64_t SystemClock::UtcNowTicks() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    const auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UNIX_EPOCH_TICKS + std::chrono::duration_cast<Ticks>(sinceUnixEpoch).count();
}

}  // namespace tankyard::engine
