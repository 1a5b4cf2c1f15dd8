/*
 * Adds the time elapsed on the steady clock to a fixed start, so changes to the system time never
 * move the result.
 */
#include "app/StartedClock.h"

namespace tankyard {

StartedClock::StartedClock(std::int64_t startTicks)
    : startTicks(startTicks), startedAt(std::chrono::steady_clock::now()) {}

std::int64_t StartedClock::UtcNowTicks() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    return startTicks +
           std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - startedAt).count();
}

}  // namespace tankyard
