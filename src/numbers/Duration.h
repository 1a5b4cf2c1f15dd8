#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace tankyard {

// A signed count of 100-nanosecond ticks; the saved form of a duration is this count.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

}  // namespace tankyard
