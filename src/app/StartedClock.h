#pragma once

#include "engine/Clock.h"

#include <chrono>
#include <cstdint>

namespace tankyard {

// A UTC clock that starts at a chosen moment and runs on in real time from there (--clock in a
// windowed run).
class StartedClock final : public engine::Clock {
public:
    explicit StartedClock(std::int64_t startTicks);

    std::int64_t UtcNowTicks() const override;

private:
    std::int64_t startTicks;
    std::chrono::steady_clock::time_point startedAt;
};

}  // namespace tankyard
