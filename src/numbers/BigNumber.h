#pragma once

#include "numbers/BigInteger.h"
#include "numbers/Decimal.h"
#include "numbers/DivideByZeroError.h"

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tankyard {

// Whether a BigInteger handed to BigNumber already is a stored (scaled) value.
enum class IgnorePrecision : bool { No, Yes };

// The types that convert to a BigNumber implicitly and so may stand on either side of its
// operators: built-in integers (exactly), BigInteger (exactly), Decimal, float and double (through
// Decimal with 7 and 15 significant digits).
template <typename T>
concept BigNumberOperand = (std::integral<T> && !std::same_as<T, bool>) || std::floating_point<T> ||
                           std::same_as<T, BigInteger> || std::same_as<T, Decimal>;

// The game's amount: an immutable fixed-point number holding the amount times 10^19 in a
// BigInteger. Every division of stored integers truncates toward zero, so the smallest step is
// 10^-19 and anything below it is dropped. The plain text form (ToString / Parse) is the saved
// form of amounts.
class BigNumber {
public:
    // The amount 0.
    BigNumber() = default;

    // With IgnorePrecision::Yes the integer is the stored value itself, otherwise the amount.
    BigNumber(BigInteger value, IgnorePrecision ignorePrecision);

    // The conversions below are implicit, so that prices read as plain arithmetic: x * 2,
    // x * Decimal::Parse("1.05"), 7 - x. Integers and BigIntegers convert exactly.
    BigNumber(const BigInteger& value);

    template <std::integral T>
    requires(!std::same_as<T, bool>) BigNumber(T value) {
        if constexpr (std::signed_integral<T>) {
            mpz_set_si(this->value.get_mpz_t(), static_cast<long>(value));
        } else {
            mpz_set_ui(this->value.get_mpz_t(), static_cast<unsigned long>(value));
        }
        mpz_mul_ui(this->value.get_mpz_t(), this->value.get_mpz_t(), STORED_PER_UNIT);
    }

    // The Decimal rounded half away from zero at its 21st fractional digit, then truncated to 19.
    BigNumber(const Decimal& value);
    // Through Decimal::FromFloat / FromDouble; NaN, infinities and values beyond the Decimal range
    // throw std::overflow_error.
    BigNumber(float value);
    BigNumber(double value);

    // The plain text form or the display form with a magnitude suffix ("15M", "1.5T"), as read by
    // MathUtils::DePrefixBigNumber. Throws FormatError for unreadable text and for an amount
    // longer than MAX_TEXT_LENGTH in front of its suffix.
    explicit BigNumber(std::string_view text);

    // The longest text Parse reads: about twice the 2064 characters of the plain form, with all 19
    // fractional digits, of the largest amount the display shows (MathUtils::DISPLAY_LIMIT). A
    // longer text is refused before any big-number work, so a damaged value of megabytes costs
    // nothing.
    static constexpr std::size_t MAX_TEXT_LENGTH = 4096;

    static const Decimal& DECIMAL_PRECISION();
    static const BigInteger& PRECISION();
    static double PRECISION_LOG_10();
    static double PRECISION_LOG_1000();
    static const BigNumber& ONE();
    static const BigNumber& ZERO();

    // The stored integer: the amount times PRECISION().
    const BigInteger& Value() const { return value; }

    // The integer part with its sign.
    explicit operator BigInteger() const;
    // At most three fractional digits, truncated toward zero; std::overflow_error when the amount
    // times 1000 is beyond the Decimal range.
    explicit operator Decimal() const;

    // True for every amount of magnitude below 1, not only for 0.
    bool IsZero() const;

    // Logarithms of the amount; 0 gives -infinity and a negative amount NaN.
    static double Log(const BigNumber& number, double logBase);
    static double Log10(const BigNumber& number);
    static double Log1000(const BigNumber& number);

    // At most two fractional digits, truncated, without trailing zeros or group separators; an
    // amount of magnitude below 0.01 is "0".
    std::string ToString() const;
    // The plain text form: an integer, optionally "." and fractional digits (beyond the 19th
    // dropped). Throws FormatError for unreadable text and for text longer than MAX_TEXT_LENGTH.
    static BigNumber Parse(std::string_view text);

    bool Equals(const BigNumber& other) const { return value == other.value; }
    template <BigNumberOperand T>
    bool Equals(const T& other) const {
        return Equals(BigNumber(other));
    }

    BigNumber& operator++();
    BigNumber operator++(int);
    BigNumber& operator--();
    BigNumber operator--(int);

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    // Throws DivideByZeroError for a zero divisor.
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b);

    // Same result as a * BigNumber(multiplier), without building the converted multiplier.
    friend BigNumber operator*(const BigNumber& a, const Decimal& multiplier);
    friend BigNumber operator*(const Decimal& multiplier, const BigNumber& b) {
        return BigNumber(multiplier) * b;
    }
    // A Decimal divided by an amount has no meaning in the game.
    friend BigNumber operator/(const Decimal& a, const BigNumber& b) = delete;

    template <BigNumberOperand T>
    friend BigNumber operator+(const BigNumber& a, const T& b) {
        return a + BigNumber(b);
    }
    template <BigNumberOperand T>
    friend BigNumber operator+(const T& a, const BigNumber& b) {
        return BigNumber(a) + b;
    }
    template <BigNumberOperand T>
    friend BigNumber operator-(const BigNumber& a, const T& b) {
        return a - BigNumber(b);
    }
    template <BigNumberOperand T>
    friend BigNumber operator-(const T& a, const BigNumber& b) {
        return BigNumber(a) - b;
    }
    template <BigNumberOperand T>
    requires(!std::same_as<T, Decimal>) friend BigNumber operator*(const BigNumber& a, const T& b) {
        if constexpr (std::integral<T>) {
            return a.TimesInteger(b);
        } else {
            return a * BigNumber(b);
        }
    }
    template <BigNumberOperand T>
    requires(!std::same_as<T, Decimal>) friend BigNumber operator*(const T& a, const BigNumber& b) {
        if constexpr (std::integral<T>) {
            return b.TimesInteger(a);
        } else {
            return BigNumber(a) * b;
        }
    }
    template <BigNumberOperand T>
    friend BigNumber operator/(const BigNumber& a, const T& b) {
        if constexpr (std::integral<T>) {
            return a.DividedByInteger(b);
        } else {
            return a / BigNumber(b);
        }
    }
    template <BigNumberOperand T>
    requires(!std::same_as<T, Decimal>) friend BigNumber operator/(const T& a, const BigNumber& b) {
        return BigNumber(a) / b;
    }

    // In place, so that sums over many parts reuse one allocation.
    BigNumber& operator+=(const BigNumber& other) {
        value += other.value;
        return *this;
    }
    BigNumber& operator-=(const BigNumber& other) {
        value -= other.value;
        return *this;
    }
    BigNumber& operator*=(const BigNumber& other) { return *this = *this * other; }
    BigNumber& operator*=(const Decimal& multiplier) { return *this = *this * multiplier; }
    BigNumber& operator/=(const BigNumber& other) { return *this = *this / other; }

    friend bool operator==(const BigNumber& a, const BigNumber& b) { return a.value == b.value; }
    friend std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b) {
        return cmp(a.value, b.value) <=> 0;
    }
    template <BigNumberOperand T>
    friend bool operator==(const BigNumber& a, const T& b) {
        return a == BigNumber(b);
    }
    template <BigNumberOperand T>
    friend std::strong_ordering operator<=>(const BigNumber& a, const T& b) {
        return a <=> BigNumber(b);
    }

private:
    static constexpr unsigned long STORED_PER_UNIT = 10000000000000000000UL;

    // An integer operand converts exactly to integer * 10^19, so multiplying by it and dividing
    // by it need no converted temporary: the scale cancels and the truncation is the same.
    template <std::integral T>
    BigNumber TimesInteger(T factor) const {
        BigNumber result;
        if constexpr (std::signed_integral<T>) {
            mpz_mul_si(result.value.get_mpz_t(), value.get_mpz_t(), static_cast<long>(factor));
        } else {
            mpz_mul_ui(result.value.get_mpz_t(), value.get_mpz_t(),
                       static_cast<unsigned long>(factor));
        }
        return result;
    }

    template <std::integral T>
    BigNumber DividedByInteger(T divisor) const {
        if (divisor == 0) {
            throw DivideByZeroError();
        }
        const bool negativeDivisor = std::signed_integral<T> && divisor < 0;
        const auto magnitude = negativeDivisor ? 0UL - static_cast<unsigned long>(divisor)
                                               : static_cast<unsigned long>(divisor);
        BigNumber result;
        mpz_tdiv_q_ui(result.value.get_mpz_t(), value.get_mpz_t(), magnitude);
        if (negativeDivisor) {
            mpz_neg(result.value.get_mpz_t(), result.value.get_mpz_t());
        }
        return result;
    }

    BigInteger value;
};

std::ostream& operator<<(std::ostream& out, const BigNumber& number);

}  // namespace tankyard

// Equal amounts hash equal: the hash covers the stored integer only.
template <>
struct std::hash<tankyard::BigNumber> {
    std::size_t operator()(const tankyard::BigNumber& number) const noexcept;
};
