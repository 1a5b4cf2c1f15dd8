#include "engine/Time.h"

#include <cmath>

namespace tankyard::engine {

void Time::BeginFrame(double deltaSeconds) {
  ++frameCount_;
  deltaTicks_ = paused_ ? 0 : SecondsToTicks(deltaSeconds);
  elapsedTicks_ += deltaTicks_;
}

std::int64_t Time::SecondsToTicks(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) {
    return 0;
  }
  return std::llround(seconds * static_cast<double>(TICKS_PER_SECOND));
}

}  // namespace tankyard::engine
