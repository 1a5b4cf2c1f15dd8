/*
 * Splits an amount at its first "e" and multiplies the part before it by that power of ten, built
 * as an exact integer: "1.5e4" is 1.5 times 10000.
 */
#include "design/ScientificAmount.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "numbers/BigInteger.h"

namespace tankyard {

namespace {

[[noreturn]] void Reject(std::string_view text) {
    throw std::invalid_argument("Not an amount in scientific notation: " + std::string(text));
}

}  // namespace

BigNumber ScientificAmount(std::string_view text) {
    const std::size_t exponentMark = text.find('e');
    const std::string_view mantissa = text.substr(0, exponentMark);
    if (mantissa.empty())
        Reject(text);
    unsigned long exponent = 0;
    if (exponentMark != std::string_view::npos) {
        const std::string_view digits = text.substr(exponentMark + 1);
        const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        // The unsigned parse takes no sign, so "1e-3" and "1e+3" fail, and the end check refuses
        // leftovers such as "1e4x".
        if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
            Reject(text);
    }
    // Without an "e" the exponent is 0 and the scale 1.
    BigInteger scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, exponent);
    return BigNumber(std::string(mantissa)) * scale;
}

}  // namespace tankyard
