#pragma once

#include "numbers/BigInteger.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Internal to the numbers module: the 128-bit helpers that Decimal and BigNumber share for
// coefficients, which are at most 96 bits wide.

namespace tankyard {

__extension__ typedef unsigned __int128 UInt128;

static_assert(GMP_NUMB_BITS == 64, "the coefficient helpers assume 64-bit GMP limbs");

// 10^0 to 10^38, every power of ten below 2^128.
inline constexpr std::array<UInt128, 39> POWERS_OF_TEN_128 = [] {
    std::array<UInt128, 39> powers{};
    UInt128 power = 1;
    for (UInt128& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

constexpr UInt128 PowerOfTen128(int exponent) {
    return POWERS_OF_TEN_128[static_cast<std::size_t>(exponent)];
}

inline void AssignUInt128(mpz_t target, UInt128 value) {
    mpz_set_ui(target, static_cast<unsigned long>(value >> 64));
    mpz_mul_2exp(target, target, 64);
    mpz_add_ui(target, target, static_cast<unsigned long>(value));
}

inline BigInteger BigIntegerFromUInt128(UInt128 value) {
    BigInteger result;
    AssignUInt128(result.get_mpz_t(), value);
    return result;
}

// The low 128 bits of the magnitude; callers check the size first.
inline UInt128 UInt128FromBigInteger(const BigInteger& value) {
    const mpz_srcptr raw = value.get_mpz_t();
    return (static_cast<UInt128>(mpz_getlimbn(raw, 1)) << 64) | mpz_getlimbn(raw, 0);
}

}  // namespace tankyard
