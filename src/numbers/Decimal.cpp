#include "numbers/Decimal.h"

#include "numbers/BigInteger.h"
#include "numbers/DivideByZeroError.h"
#include "numbers/FormatError.h"
#include "numbers/UInt128.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace tankyard {

namespace {

constexpr UInt128 COEFFICIENT_LIMIT = static_cast<UInt128>(1) << 96;

// Powers of ten as doubles, written as literals so that each is the nearest double; the double
// conversions scale by these exactly as the platform conversion does.
constexpr std::array<double, Decimal::MAX_SCALE + 1> DOUBLE_POWERS_OF_TEN = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14,
        1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28,
};

[[noreturn]] void ThrowOverflow() {
    throw std::overflow_error("Value was either too large or too small for a Decimal.");
}

void CheckScale(int scale) {
    if (scale < 0 || scale > Decimal::MAX_SCALE) {
        throw std::out_of_range("Decimal scale must be between 0 and 28.");
    }
}

UInt128 Coefficient(const Decimal& value) {
    return (static_cast<UInt128>(value.CoefficientHigh()) << 64) | value.CoefficientLow();
}

Decimal::Sign SignOf(bool negative) {
    return negative ? Decimal::Sign::Negative : Decimal::Sign::Positive;
}

Decimal Make(UInt128 coefficient, int scale, bool negative) {
    return Decimal::FromParts(static_cast<std::uint64_t>(coefficient),
                              static_cast<std::uint32_t>(coefficient >> 64), scale,
                              SignOf(negative));
}

BigInteger BigCoefficient(const Decimal& value) {
    return BigIntegerFromUInt128(Coefficient(value));
}

BigInteger BigPowerOfTen(int exponent) {
    BigInteger result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return result;
}

// The exact non-negative value coefficient / 10^scale rounded half to even to the largest scale
// of at most 28 at which the coefficient fits in 96 bits.
Decimal Fit(UInt128 coefficient, int scale, bool negative) {
    // 10^38 is the largest power of ten below 2^128; dropping more digits leaves less than half.
    constexpr int LARGEST_DROP = 38;
    int drop = std::max(0, scale - Decimal::MAX_SCALE);
    if (drop == 0 && coefficient < COEFFICIENT_LIMIT) {
        return Make(coefficient, scale, negative);
    }
    while (true) {
        if (scale - drop < 0) {
            ThrowOverflow();
        }
        if (drop > LARGEST_DROP) {
            return Make(0, scale - drop, negative);
        }
        const UInt128 divisor = PowerOfTen128(drop);
        const UInt128 remainder = coefficient % divisor;
        const UInt128 half = divisor / 2;
        UInt128 quotient = coefficient / divisor;
        if (remainder > half || (remainder == half && (quotient & 1) != 0)) {
            ++quotient;
        }
        if (quotient < COEFFICIENT_LIMIT) {
            return Make(quotient, scale - drop, negative);
        }
        ++drop;
    }
}

// The same for coefficients beyond 128 bits: the digits that cannot matter are dropped exactly
// first, keeping whether any of them was nonzero, so that the narrow rounding above decides.
Decimal Fit(const BigInteger& coefficient, int scale, bool negative) {
    if (mpz_sizeinbase(coefficient.get_mpz_t(), 2) <= 128) {
        return Fit(UInt128FromBigInteger(coefficient), scale, negative);
    }
    // Dividing by 10^k leaves a quotient that fits in 128 bits; one sticky digit keeps ties
    // honest: the quotient is multiplied by ten and made odd when something was dropped.
    const std::size_t digits = mpz_sizeinbase(coefficient.get_mpz_t(), 10);
    const int drop = static_cast<int>(digits) - 37;
    BigInteger quotient;
    BigInteger remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), coefficient.get_mpz_t(),
                BigPowerOfTen(drop).get_mpz_t());
    UInt128 kept = UInt128FromBigInteger(quotient) * 10 + (remainder != 0 ? 1 : 0);
    return Fit(kept, scale - drop + 1, negative);
}

// Both coefficients brought to the larger of the two scales; only the one with the smaller scale
// is multiplied, so the other always fits.
struct AlignedNarrow {
    UInt128 a;
    UInt128 b;
    int scale;
};

std::optional<AlignedNarrow> AlignNarrow(const Decimal& a, const Decimal& b) {
    AlignedNarrow aligned{Coefficient(a), Coefficient(b), std::max(a.Scale(), b.Scale())};
    if (__builtin_mul_overflow(aligned.a, PowerOfTen128(aligned.scale - a.Scale()), &aligned.a) ||
        __builtin_mul_overflow(aligned.b, PowerOfTen128(aligned.scale - b.Scale()), &aligned.b)) {
        return std::nullopt;
    }
    return aligned;
}

BigInteger SignedWide(const Decimal& value, int scale) {
    BigInteger result = BigCoefficient(value) * BigPowerOfTen(scale - value.Scale());
    return value.IsNegative() ? BigInteger(-result) : result;
}

Decimal AddWide(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.Scale(), b.Scale());
    const BigInteger sum = SignedWide(a, scale) + SignedWide(b, scale);
    return Fit(BigInteger(abs(sum)), scale, sgn(sum) < 0);
}

std::strong_ordering CompareMagnitudes(const Decimal& a, const Decimal& b) {
    const std::optional<AlignedNarrow> aligned = AlignNarrow(a, b);
    if (aligned) {
        return aligned->a <=> aligned->b;
    }
    // Only the side with the smaller scale is multiplied, and it overflowed: it is the larger.
    return a.Scale() < b.Scale() ? std::strong_ordering::greater : std::strong_ordering::less;
}

Decimal WithoutTrailingZeros(UInt128 coefficient, int scale, bool negative) {
    while (scale > 0 && coefficient % 10 == 0) {
        coefficient /= 10;
        --scale;
    }
    return Make(coefficient, scale, negative);
}

// The quotient at the natural scale (at least 0) with its remainder: exact results keep that
// scale; otherwise further digits are taken while they fit, the last one is rounded half to even,
// and the trailing zeros the extra digits may have brought are dropped.
Decimal FinishDivision(UInt128 quotient, UInt128 remainder, UInt128 divisor, int scale,
                       bool negative) {
    if (remainder == 0) {
        return Fit(quotient, scale, negative);
    }
    if (quotient >= COEFFICIENT_LIMIT) {
        ThrowOverflow();
    }
    while (scale < Decimal::MAX_SCALE && remainder != 0) {
        const UInt128 shifted = remainder * 10;
        const UInt128 next = quotient * 10 + shifted / divisor;
        if (next >= COEFFICIENT_LIMIT) {
            break;
        }
        quotient = next;
        remainder = shifted % divisor;
        ++scale;
    }
    const UInt128 twiceRemainder = remainder * 2;
    if (twiceRemainder > divisor || (twiceRemainder == divisor && (quotient & 1) != 0)) {
        ++quotient;
    }
    // Rounding up to 2^96 lies within a tenth of a unit of it, so a second rounding one digit
    // further up is exact enough.
    if (quotient >= COEFFICIENT_LIMIT) {
        return Fit(quotient, scale, negative);
    }
    return WithoutTrailingZeros(quotient, scale, negative);
}

// The platform conversion from a binary floating value: the magnitude is scaled by a power of ten
// in double arithmetic so that it has `digits` digits before the point, rounded half to even to an
// integer, and trailing zeros are dropped again as far as the scale allows.
Decimal FromBinary(double magnitude, int exponent, int digits, bool negative) {
    constexpr int SMALLEST_EXPONENT = -94;
    constexpr int LARGEST_EXPONENT = 96;
    if (exponent < SMALLEST_EXPONENT) {
        return Decimal();
    }
    if (exponent > LARGEST_EXPONENT) {
        ThrowOverflow();
    }
    const double upper = DOUBLE_POWERS_OF_TEN[static_cast<std::size_t>(digits)];
    const double lower = DOUBLE_POWERS_OF_TEN[static_cast<std::size_t>(digits - 1)];
    // log10(2) * 2^16 in fixed point estimates the decimal exponent from the binary one.
    int power = digits - 1 - ((exponent * 19728) >> 16);
    if (power >= 0) {
        power = std::min(power, Decimal::MAX_SCALE);
        magnitude *= DOUBLE_POWERS_OF_TEN[static_cast<std::size_t>(power)];
    } else if (power != -1 || magnitude >= upper) {
        magnitude /= DOUBLE_POWERS_OF_TEN[static_cast<std::size_t>(-power)];
    } else {
        power = 0;
    }
    if (magnitude < lower && power < Decimal::MAX_SCALE) {
        magnitude *= 10;
        ++power;
    }
    const auto mantissa = static_cast<std::uint64_t>(std::nearbyint(magnitude));
    if (mantissa == 0) {
        return Decimal();
    }
    if (power < 0) {
        const UInt128 coefficient = static_cast<UInt128>(mantissa) * PowerOfTen128(-power);
        if (coefficient >= COEFFICIENT_LIMIT) {
            ThrowOverflow();
        }
        return Make(coefficient, 0, negative);
    }
    const int strippable = std::min(power, digits - 1);
    UInt128 coefficient = mantissa;
    int stripped = 0;
    while (stripped < strippable && coefficient % 10 == 0) {
        coefficient /= 10;
        ++stripped;
    }
    return Make(coefficient, power - stripped, negative);
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string DigitsOf(UInt128 coefficient) {
    if (coefficient == 0) {
        return "0";
    }
    std::string digits;
    while (coefficient != 0) {
        digits.push_back(static_cast<char>('0' + static_cast<int>(coefficient % 10)));
        coefficient /= 10;
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// What a custom pattern asks for: digits forced before the point, and the fewest and most digits
// after it.
struct Pattern {
    int minimumIntegerDigits = 0;
    int minimumFractionDigits = 0;
    int maximumFractionDigits = 0;
};

Pattern ReadPattern(std::string_view text) {
    Pattern pattern;
    bool afterPoint = false;
    int integerPlaceholders = 0;
    int firstForcedIntegerPlaceholder = -1;
    for (const char c : text) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if ((c == '#' || c == '0') && afterPoint) {
            ++pattern.maximumFractionDigits;
            if (c == '0') {
                pattern.minimumFractionDigits = pattern.maximumFractionDigits;
            }
        } else if (c == '#' || c == '0') {
            if (c == '0' && firstForcedIntegerPlaceholder < 0) {
                firstForcedIntegerPlaceholder = integerPlaceholders;
            }
            ++integerPlaceholders;
        } else {
            throw std::invalid_argument("Unsupported character in number pattern: " +
                                        std::string(text));
        }
    }
    if (firstForcedIntegerPlaceholder >= 0) {
        pattern.minimumIntegerDigits = integerPlaceholders - firstForcedIntegerPlaceholder;
    }
    return pattern;
}

// The coefficient rounded half away from zero to at most `decimals` fractional digits, as custom
// patterns round.
UInt128 RoundHalfAwayFromZero(UInt128 coefficient, int scale, int decimals) {
    if (scale <= decimals) {
        return coefficient;
    }
    const UInt128 divisor = PowerOfTen128(scale - decimals);
    const UInt128 quotient = coefficient / divisor;
    return coefficient % divisor >= divisor / 2 ? quotient + 1 : quotient;
}

}  // namespace

Decimal Decimal::FromCoefficient(std::int64_t coefficient, int scale) {
    CheckScale(scale);
    return Make(Magnitude(coefficient), scale, coefficient < 0);
}

Decimal Decimal::FromParts(std::uint64_t coefficientLow, std::uint32_t coefficientHigh, int scale,
                           Sign sign) {
    CheckScale(scale);
    Decimal result;
    result.low = coefficientLow;
    result.high = coefficientHigh;
    result.scale = static_cast<std::uint8_t>(scale);
    result.negative = sign == Sign::Negative && !result.IsZero();
    return result;
}

Decimal Decimal::Parse(std::string_view text) {
    if (text.size() > MAX_TEXT_LENGTH) {
        throw FormatError(text, "a decimal's text has at most " + std::to_string(MAX_TEXT_LENGTH) +
                                        " characters");
    }
    std::string_view rest = TrimBlanks(text);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    std::string digits;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (const char c : rest) {
        if (IsDigit(c)) {
            digits.push_back(c);
            fractionDigits += afterPoint ? 1 : 0;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            throw FormatError(text);
        }
    }
    if (digits.empty()) {
        throw FormatError(text);
    }
    return Fit(BigInteger(digits, 10), fractionDigits, negative);
}

Decimal Decimal::FromDouble(double value) {
    constexpr int DOUBLE_EXPONENT_BIAS = 1022;
    constexpr int DOUBLE_DIGITS = 15;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - DOUBLE_EXPONENT_BIAS;
    return FromBinary(std::fabs(value), exponent, DOUBLE_DIGITS, value < 0);
}

Decimal Decimal::FromFloat(float value) {
    constexpr int FLOAT_EXPONENT_BIAS = 126;
    constexpr int FLOAT_DIGITS = 7;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const int exponent = static_cast<int>((bits >> 23) & 0xFF) - FLOAT_EXPONENT_BIAS;
    return FromBinary(std::fabs(static_cast<double>(value)), exponent, FLOAT_DIGITS, value < 0);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const std::optional<AlignedNarrow> aligned = AlignNarrow(a, b);
    if (!aligned) {
        return AddWide(a, b);
    }
    if (a.IsNegative() == b.IsNegative()) {
        UInt128 sum = 0;
        if (__builtin_add_overflow(aligned->a, aligned->b, &sum)) {
            return AddWide(a, b);
        }
        return Fit(sum, aligned->scale, a.IsNegative());
    }
    if (aligned->a >= aligned->b) {
        return Fit(aligned->a - aligned->b, aligned->scale, a.IsNegative());
    }
    return Fit(aligned->b - aligned->a, aligned->scale, b.IsNegative());
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    const bool negative = a.IsNegative() != b.IsNegative();
    const int scale = a.Scale() + b.Scale();
    UInt128 product = 0;
    if (!__builtin_mul_overflow(Coefficient(a), Coefficient(b), &product)) {
        return Fit(product, scale, negative);
    }
    return Fit(BigCoefficient(a) * BigCoefficient(b), scale, negative);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) {
        throw DivideByZeroError();
    }
    const bool negative = a.IsNegative() != b.IsNegative();
    const int naturalScale = a.Scale() - b.Scale();
    const int scale = std::max(naturalScale, 0);
    const UInt128 divisor = Coefficient(b);
    UInt128 dividend = 0;
    if (!__builtin_mul_overflow(Coefficient(a), PowerOfTen128(scale - naturalScale), &dividend)) {
        return FinishDivision(dividend / divisor, dividend % divisor, divisor, scale, negative);
    }
    // Only a divisor with more decimals than the dividend gets here, and then the quotient has
    // scale 0 and must fit in 96 bits while the remainder, below the divisor, fits anyway.
    const BigInteger wideDividend = BigCoefficient(a) * BigPowerOfTen(scale - naturalScale);
    BigInteger quotient;
    BigInteger remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), wideDividend.get_mpz_t(),
                BigIntegerFromUInt128(divisor).get_mpz_t());
    if (mpz_sizeinbase(quotient.get_mpz_t(), 2) > 96) {
        ThrowOverflow();
    }
    return FinishDivision(UInt128FromBigInteger(quotient), UInt128FromBigInteger(remainder),
                          divisor, scale, negative);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.IsNegative() != b.IsNegative()) {
        return a.IsNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    const std::strong_ordering magnitudes = CompareMagnitudes(a, b);
    return a.IsNegative() ? 0 <=> magnitudes : magnitudes;
}

Decimal Decimal::Round(int decimals) const {
    CheckScale(decimals);
    if (scale <= decimals) {
        return *this;
    }
    const UInt128 divisor = PowerOfTen128(scale - decimals);
    const UInt128 coefficient = Coefficient(*this);
    UInt128 quotient = coefficient / divisor;
    const UInt128 remainder = coefficient % divisor;
    const UInt128 half = divisor / 2;
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) {
        ++quotient;
    }
    return Make(quotient, decimals, negative);
}

Decimal Decimal::Truncate() const {
    return Make(Coefficient(*this) / PowerOfTen128(scale), 0, negative);
}

Decimal::operator int() const {
    const UInt128 magnitude = Coefficient(*this) / PowerOfTen128(scale);
    constexpr UInt128 LARGEST_MAGNITUDE = static_cast<UInt128>(1) << 31;
    if (magnitude > LARGEST_MAGNITUDE || (magnitude == LARGEST_MAGNITUDE && !negative)) {
        ThrowOverflow();
    }
    const auto result = static_cast<std::int64_t>(magnitude);
    return static_cast<int>(negative ? -result : result);
}

Decimal::operator double() const {
    constexpr double TWO_TO_THE_64 = 1.8446744073709552e+019;
    const double magnitude =
            (static_cast<double>(low) + static_cast<double>(high) * TWO_TO_THE_64) /
            DOUBLE_POWERS_OF_TEN[scale];
    return negative ? -magnitude : magnitude;
}

std::string Decimal::ToString() const {
    std::string digits = DigitsOf(Coefficient(*this));
    if (static_cast<int>(digits.size()) <= scale) {
        digits.insert(0, static_cast<std::size_t>(scale) - digits.size() + 1, '0');
    }
    if (scale > 0) {
        digits.insert(digits.size() - scale, 1, '.');
    }
    return negative ? "-" + digits : digits;
}

std::string Decimal::Format(std::string_view patternText) const {
    const Pattern pattern = ReadPattern(patternText);
    const int shownScale = std::min<int>(scale, pattern.maximumFractionDigits);
    const UInt128 rounded =
            RoundHalfAwayFromZero(Coefficient(*this), scale, pattern.maximumFractionDigits);
    const UInt128 divisor = PowerOfTen128(shownScale);

    const UInt128 integerPart = rounded / divisor;
    std::string integerDigits = integerPart == 0 ? "" : DigitsOf(integerPart);
    if (static_cast<int>(integerDigits.size()) < pattern.minimumIntegerDigits) {
        integerDigits.insert(
                0, static_cast<std::size_t>(pattern.minimumIntegerDigits) - integerDigits.size(),
                '0');
    }

    std::string fractionDigits =
            shownScale == 0 ? "" : DigitsOf(rounded % divisor + divisor).substr(1);
    fractionDigits.resize(
            std::max<std::size_t>(fractionDigits.size(), pattern.minimumFractionDigits), '0');
    while (static_cast<int>(fractionDigits.size()) > pattern.minimumFractionDigits &&
           fractionDigits.back() == '0') {
        fractionDigits.pop_back();
    }

    std::string text = negative && rounded != 0 ? "-" : "";
    text += integerDigits;
    if (!fractionDigits.empty()) {
        text += "." + fractionDigits;
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const Decimal& value) {
    return out << value.ToString();
}

}  // namespace tankyard
