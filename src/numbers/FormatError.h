#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tankyard {

// Raised when text cannot be read as a number. The message names the whole text so that a log
// line shows exactly what was unreadable (an empty text shows as two blanks in a row).
class FormatError : public std::runtime_error {
public:
    explicit FormatError(std::string_view unreadableText)
        : std::runtime_error("Could not parse " + std::string(unreadableText) + " into number.") {}
};

}  // namespace tankyard
