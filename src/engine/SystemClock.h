#pragma once

#include "engine/Clock.h"

namespace tankyard::engine {

// The machine's real-time clock.
class SystemClock final : public Clock {
public:
    std::int64_t UtcNowTicks() const override;
};

}  // namespace tankyard::engine
