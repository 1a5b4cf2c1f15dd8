#include "numbers/QuotedValue.h"

namespace tankyard {

namespace {

bool ContinuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// A plain sum over the whole value, which the compiler vectorises: ten megabytes take about a
// millisecond (bench/numbers/saved_amounts.cpp).
std::size_t CharacterCount(std::string_view value) {
    std::size_t continuations = 0;
    for (const char byte : value) {
        continuations += ContinuesACharacter(byte) ? 1 : 0;
    }
    return value.size() - continuations;
}

// The byte at which the character after the first `characters` ones starts.
std::size_t CutAfter(std::string_view value, std::size_t characters) {
    std::size_t started = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!ContinuesACharacter(value[i]) && started++ == characters) {
            return i;
        }
    }
    return value.size();
}

}  // namespace

std::string QuotedValue(std::string_view value) {
    const std::size_t characters = CharacterCount(value);
    if (characters <= QUOTED_VALUE_CHARACTERS) {
        return std::string(value);
    }
    std::string quoted(value.substr(0, CutAfter(value, QUOTED_VALUE_CHARACTERS)));
    quoted += "… (";
    quoted += std::to_string(characters);
    quoted += " characters)";
    return quoted;
}

}  // namespace tankyard
