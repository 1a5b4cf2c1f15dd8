#pragma once

#include <stdexcept>

namespace tankyard {

// Raised by BigNumber and Decimal division by zero. GMP itself would abort the process, so the
// check happens before the division reaches it.
class DivideByZeroError : public std::runtime_error {
public:
    DivideByZeroError() : std::runtime_error("Attempted to divide by zero.") {}
};

}  // namespace tankyard
