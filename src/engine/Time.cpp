/*
 * Adds each frame's delta to engine time in whole ticks; paused frames are counted but add
 * nothing.
 */
#include "engine/Time.h"

#include <cmath>

namespace tankyard::engine {

void Time::BeginFrame(double deltaSeconds) {
    ++frameCount_;
    // Infinity is caught here because SecondsToTicks would turn it into FOREVER_TICKS.
    deltaTicks_ = paused_ || !std::isfinite(deltaSeconds) ? 0 : SecondsToTicks(deltaSeconds);
    elapsedTicks_ += deltaTicks_;
}

std::int64_t Time::SecondsToTicks(double seconds) {
    if (std::isnan(seconds) || seconds <= 0) {
        return 0;
    }
    if (seconds >= static_cast<double>(FOREVER_TICKS) / TICKS_PER_SECOND) {
        return FOREVER_TICKS;
    }
    return std::llround(seconds * static_cast<double>(TICKS_PER_SECOND));
}

}  // namespace tankyard::engine
