#pragma once

#include "app/LaunchOptions.h"

#include <optional>
#include <ostream>

namespace tankyard {

// The tankyard command line.
class CommandLine {
public:
    struct Result {
        // Empty when the process is to end at once (after --help, --version or a mistake).
        std::optional<LaunchOptions> options;
        int exitCode = 0;
    };

    // Help and version go to `out`, mistakes to `errors`.
    static Result Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& errors);
};

}  // namespace tankyard
