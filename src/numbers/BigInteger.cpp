/*
 * Computes logarithms of integers of any size and reads integers from decimal text. BigIntegerLog
 * settles the special cases first, then converts small values to double directly and builds larger
 * ones from their top bits and length. ParseBigInteger checks the text itself before GMP sees it,
 * so that bad input ends in a FormatError.
 */
#include "numbers/BigInteger.h"

#include "numbers/FormatError.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace tankyard {

namespace {

// The platform's logarithm to a base, with its answers for the degenerate bases.
double LogToBase(double value, double logBase) {
    if (std::isnan(value)) {
        return value;
    }
    if (std::isnan(logBase)) {
        return logBase;
    }
    if (logBase == 1) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // A value of 1 goes on to the division, which gives zero for these bases too.
    if (value != 1 && (logBase == 0 || logBase == std::numeric_limits<double>::infinity())) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::log(value) / std::log(logBase);
}

// The 64 bits from the highest set bit down, zero-filled below the value's lowest bit.
std::uint64_t TopBits(mpz_srcptr value, std::int64_t bitLength) {
    static_assert(GMP_NUMB_BITS == 64, "the top bits are read from 64-bit limbs");
    // The value must not be zero, which has no limb to read.
    const auto limbs = static_cast<mp_size_t>(mpz_size(value));
    const std::uint64_t highest = mpz_getlimbn(value, limbs - 1);
    const auto bitsInHighest = static_cast<int>(bitLength - 64 * (limbs - 1));
    // Shifting next by 64 would be undefined, so a full highest limb returns here.
    if (bitsInHighest == 64) {
        return highest;
    }
    const std::uint64_t next = limbs > 1 ? mpz_getlimbn(value, limbs - 2) : 0;
    return (highest << (64 - bitsInHighest)) | (next >> bitsInHighest);
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

double BigIntegerLog(const BigInteger& value, double logBase) {
    const int sign = sgn(value);
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    if (sign < 0 || logBase == 1.0) {
        return NOT_A_NUMBER;
    }
    if (logBase == std::numeric_limits<double>::infinity()) {
        return value == 1 ? 0.0 : NOT_A_NUMBER;
    }
    if (logBase == 0.0 && value != 1) {
        return NOT_A_NUMBER;
    }
    // Zero also comes here: its logarithm of -infinity stays -infinity for a base above 1.
    if (value <= INT_MAX) {
        return LogToBase(value.get_d(), logBase);
    }
    // Beyond the small range the logarithm comes from the top 64 bits and the bit length, which
    // keeps it finite far past the double range.
    const auto bitLength = static_cast<std::int64_t>(mpz_sizeinbase(value.get_mpz_t(), 2));
    // For 2^100 to base 2 the bit length is 101 and top is 2^63, so the sum is 63 + 37 = 100. A
    // shorter value such as 2^40 gets a negative second term: 63 - 23 = 40.
    const std::uint64_t top = TopBits(value.get_mpz_t(), bitLength);
    return LogToBase(static_cast<double>(top), logBase) +
           static_cast<double>(bitLength - 64) / LogToBase(logBase, 2);
}

BigInteger ParseBigInteger(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end) {
        throw FormatError(text);
    }
    // GMP ignores white space inside a number, so without this check "1 2" would read as 12.
    for (std::size_t i = begin; i < end; ++i) {
        if (!IsDigit(text[i])) {
            throw FormatError(text);
        }
    }
    BigInteger result(std::string(text.substr(begin, end - begin)), 10);
    if (negative) {
        mpz_neg(result.get_mpz_t(), result.get_mpz_t());
    }
    return result;
}

}  // namespace tankyard
