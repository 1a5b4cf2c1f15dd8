#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tankyard {

// A base-10 floating number: a 96-bit unsigned coefficient, a sign and a scale of 0 to 28, worth
// coefficient / 10^scale. The scale is part of the value's identity for text (2.20 keeps its two
// decimals) but not for comparison (2.20 == 2.2).
//
// Arithmetic keeps the scale wherever the result is exact: + and - use the larger scale, x adds
// the scales, / uses the difference (at least 0) when exact and otherwise as many digits as fit.
// A result that needs more than 96 bits or a scale above 28 is rounded half to even; one that does
// not fit even at scale 0 throws std::overflow_error. Division by zero throws DivideByZeroError.
class Decimal {
public:
    static constexpr int MAX_SCALE = 28;
    // The longest text Parse reads, many times the 31 characters of the longest text a Decimal
    // writes ("-0.0000000000000000000000000001"): a longer one is refused before any of its
    // digits are read, so a damaged value of megabytes costs nothing.
    static constexpr std::size_t MAX_TEXT_LENGTH = 256;

    enum class Sign : bool { Positive, Negative };

    constexpr Decimal() = default;

    // Every built-in integer converts exactly, at scale 0.
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Decimal(T value)
        : low(Magnitude(value)), negative(value < 0) {}

    // coefficient / 10^scale keeping that scale: FromCoefficient(220, 2) is 2.20. Throws
    // std::out_of_range for a scale outside 0..28.
    static Decimal FromCoefficient(std::int64_t coefficient, int scale);
    // The 96-bit coefficient coefficientHigh * 2^64 + coefficientLow over 10^scale. A zero
    // coefficient is never negative. Throws std::out_of_range for a scale outside 0..28.
    static Decimal FromParts(std::uint64_t coefficientLow, std::uint32_t coefficientHigh, int scale,
                             Sign sign);

    // The invariant plain form: optional blanks, an optional "+" or "-", digits with an optional
    // "." (at least one digit in all), optional blanks. Digits beyond the 96-bit coefficient or
    // scale 28 are rounded half to even. Throws FormatError for other text and for text longer
    // than MAX_TEXT_LENGTH, and std::overflow_error for a magnitude beyond the range.
    static Decimal Parse(std::string_view text);

    // The value rounded to 15 (double) or 7 (float) significant digits, trailing zeros dropped:
    // FromDouble(0.1) is exactly 0.1. NaN, infinities and magnitudes beyond the range throw
    // std::overflow_error; magnitudes below 10^-28 give 0.
    static Decimal FromDouble(double value);
    static Decimal FromFloat(float value);

    constexpr std::uint64_t CoefficientLow() const { return low; }
    constexpr std::uint32_t CoefficientHigh() const { return high; }
    constexpr int Scale() const { return scale; }
    constexpr bool IsNegative() const { return negative; }
    constexpr bool IsZero() const { return low == 0 && high == 0; }

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a) { return a.Negated(); }

    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

    // Rounded half to even to at most `decimals` fractional digits (0..28); a value with fewer
    // decimals is unchanged.
    Decimal Round(int decimals) const;
    // The integer part, toward zero, at scale 0.
    Decimal Truncate() const;

    // Toward zero; std::overflow_error outside the int range.
    explicit operator int() const;
    explicit operator double() const;

    // The invariant plain form with all digits of the scale: 2.20, -0.5, 0.00.
    std::string ToString() const;

    // A custom pattern of '#' and '0' digit placeholders with at most one '.': '0' forces a digit,
    // '#' shows one only when significant. Integer digits beyond the placeholders are all shown.
    // The value is rounded half away from zero at the last fractional placeholder, and a value
    // that rounds to zero has no sign: 0.5 with "###.##" gives ".5", 0 with "####" gives "",
    // 2.5 with "####" gives "3". Throws std::invalid_argument for any other pattern character.
    std::string Format(std::string_view pattern) const;

private:
    template <std::integral T>
    static constexpr std::uint64_t Magnitude(T value) {
        if constexpr (std::signed_integral<T>) {
            return value < 0 ? ~static_cast<std::uint64_t>(value) + 1
                             : static_cast<std::uint64_t>(value);
        } else {
            return static_cast<std::uint64_t>(value);
        }
    }

    Decimal Negated() const {
        Decimal result = *this;
        result.negative = !negative && !IsZero();
        return result;
    }

    std::uint64_t low = 0;
    std::uint32_t high = 0;
    std::uint8_t scale = 0;
    bool negative = false;
};

std::ostream& operator<<(std::ostream& out, const Decimal& value);

}  // namespace tankyard
