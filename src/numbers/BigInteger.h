#pragma once

#include <gmpxx.h>

#include <concepts>
#include <string_view>

namespace tankyard {

// Arbitrary-precision signed integer; division (tdiv) truncates toward zero as amounts need.
using BigInteger = mpz_class;

// The logarithm of value to logBase with the platform integer logarithm's rules: 0 gives
// -infinity, a negative value NaN; beyond double range it is computed from the bit length and the
// top 64 bits, so it works for every value.
double BigIntegerLog(const BigInteger& value, double logBase);

// Reads a signed decimal integer: optional blanks, an optional "+" or "-", at least one digit,
// optional blanks. Throws FormatError naming the text otherwise.
BigInteger ParseBigInteger(std::string_view text);

// Any built-in integer exactly, including 64-bit values that gmpxx's overloads do not take
// directly (long long).
template <std::integral T>
BigInteger ToBigInteger(T value) {
    static_assert(sizeof(T) <= sizeof(long), "integers wider than long are not supported");
    if constexpr (std::signed_integral<T>) {
        return BigInteger(static_cast<long>(value));
    } else {
        return BigInteger(static_cast<unsigned long>(value));
    }
}

}  // namespace tankyard
