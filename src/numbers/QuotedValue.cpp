#include "numbers/QuotedValue.h"

namespace tankyard {

namespace {

bool ContinuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

std::string QuotedValue(std::string_view value) {
    std::size_t characters = 0;
    std::size_t cut = value.size();
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (ContinuesACharacter(value[i])) {
            continue;
        }
        if (characters == QUOTED_VALUE_CHARACTERS) {
            cut = i;
        }
        ++characters;
    }
    if (characters <= QUOTED_VALUE_CHARACTERS) {
        return std::string(value);
    }
    std::string quoted(value.substr(0, cut));
    quoted += "… (";
    quoted += std::to_string(characters);
    quoted += " characters)";
    return quoted;
}

}  // namespace tankyard
