#pragma once

#include <string_view>

#include "numbers/BigNumber.h"

namespace tankyard {

// Reads an exact amount written in scientific notation, such as "1.5e4" (15000) or "500", so
// that the part tables hold their amounts the way the designers write them. The part
// before "e" is read as any amount text; an unreadable mantissa throws FormatError, a missing or
// malformed exponent std::invalid_argument.
BigNumber ScientificAmount(std::string_view text);

}  // namespace tankyard
