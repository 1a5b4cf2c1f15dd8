#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "numbers/BigNumber.h"

namespace tankyard {

// Reads an exact amount written in scientific notation, such as "1.5e4" (15000) or "500", so
// that the design tables state their upgrade prices the way the designers write them. The part
// before "e" is read as any amount text; an unreadable mantissa throws FormatError, a missing or
// malformed exponent std::invalid_argument.
BigNumber ScientificAmount(std::string_view text);

std::vector<BigNumber> ScientificAmounts(std::initializer_list<std::string_view> texts);

}  // namespace tankyard
