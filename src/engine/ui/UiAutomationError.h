#pragma once

#include <stdexcept>
#include <string>

namespace tankyard::engine {

// A headless test or tool asked for a widget that is not there or cannot be used; the message
// names the object path.
class UiAutomationError : public std::runtime_error {
public:
    explicit UiAutomationError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tankyard::engine
