#pragma once

#include <stdexcept>
#include <string>

namespace tankyard {

// A content package or catalogue that cannot be used; the message says what is wrong with it.
class ContentFormatError : public std::runtime_error {
public:
    explicit ContentFormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tankyard
