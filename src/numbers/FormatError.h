#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "numbers/QuotedValue.h"

namespace tankyard {

// Raised when text cannot be read as a number. The message quotes the text (a long one by its
// start and length, as QuotedValue does) so that a log line shows what was unreadable; an empty
// text shows as two blanks in a row.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(std::string_view unreadableText)
        : std::runtime_error("Could not parse " + QuotedValue(unreadableText) + " into number.") {}

    // With the reason when the text alone does not show it.
    FormatError(std::string_view unreadableText, std::string_view reason)
        : std::runtime_error("Could not parse " + QuotedValue(unreadableText) +
                             " into number: " + std::string(reason) + ".") {}
};

}  // namespace tankyard
