#pragma once

#include <cstdint>
#include <string_view>

namespace tankyard {

// Reads the --clock argument: the moment the game's UTC clock starts at.
class ClockStart {
public:
    // Accepts a tick count since 0001-01-01 (digits only) or an ISO 8601 date and time:
    // "2025-03-01", "2025-03-01T08:30", "2025-03-01T08:30:15.25Z", "2025-03-01 08:30:15+02:00".
    // A time without a zone is UTC. Returns UTC ticks; throws std::invalid_argument with a
    // message saying what was expected.
    static std::int64_t ParseTicks(std::string_view text);
};

}  // namespace tankyard
