/*
 * Converts seconds to ticks: 0.5 adds 5,000,000, and negative seconds turn the clock back.
 */
#include "engine/FakeClock.h"

#include <cmath>

namespace tankyard::engine {

void FakeClock::AdvanceSeconds(double seconds) {
    now_ += std::llround(seconds * static_cast<double>(TICKS_PER_SECOND));
}

}  // namespace tankyard::engine
