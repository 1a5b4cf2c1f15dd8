#pragma once

#include <stdexcept>
#include <string>

namespace tankyard {

// An automation script that cannot be read, or a line of it that failed. The message names
// the script and the line as "script.txt:4: why".
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tankyard
