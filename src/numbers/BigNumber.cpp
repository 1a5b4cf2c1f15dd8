/*
 * Does fixed-point arithmetic on a big integer that counts steps of 10^-19, so 1.5 is stored as 15
 * * 10^18. Whole units are multiplied by STORED_PER_UNIT on the way in and divided by it on the
 * way out. Sums and differences work on the stored values as they are, while a product needs one
 * division and a quotient one multiplication to stay at that scale. Excess digits of products and
 * quotients are cut off toward zero.
 */
#include "numbers/BigNumber.h"

#include "numbers/DivideByZeroError.h"
#include "numbers/FormatError.h"
#include "numbers/MathUtils.h"
#include "numbers/UInt128.h"

#include <exception>
#include <ostream>
#include <stdexcept>

namespace tankyard {

namespace {

// The fractional digits a stored value holds. 10^19 still fits in an unsigned 64-bit integer,
// which the GMP calls ending in _ui rely on here.
constexpr int PRECISION_DIGITS = 19;
// The Decimal constructor reads the value as text with 21 fractional digits.
constexpr int DECIMAL_TEXT_DIGITS = 21;

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The stored magnitude that the text form of a Decimal's magnitude (rounded half away from zero
// at the 21st fractional digit) reads back as: the digits up to the 19th, truncated.
void AssignScaledMagnitude(mpz_t target, const Decimal& value) {
    const UInt128 coefficient =
            (static_cast<UInt128>(value.CoefficientHigh()) << 64) | value.CoefficientLow();
    const int scale = value.Scale();
    // Up to 19 decimals nothing is lost: 1.50 has coefficient 150 and scale 2, and 150 * 10^17 is
    // 15 * 10^18. GMP does the multiplication because the product can exceed 128 bits.
    if (scale <= PRECISION_DIGITS) {
        AssignUInt128(target, coefficient);
        mpz_mul_ui(target, target,
                   static_cast<unsigned long>(PowerOfTen128(PRECISION_DIGITS - scale)));
        return;
    }
    // Rounding at the 21st digit can carry into the 19th: coefficient 1999 at scale 22 becomes 200
    // and is stored as 2, while 199 at scale 21 is cut to 1.
    UInt128 atTextDigits = coefficient;
    if (scale > DECIMAL_TEXT_DIGITS) {
        const UInt128 divisor = PowerOfTen128(scale - DECIMAL_TEXT_DIGITS);
        atTextDigits = coefficient / divisor + (coefficient % divisor >= divisor / 2 ? 1 : 0);
    }
    AssignUInt128(target, atTextDigits / PowerOfTen128(std::min(scale, DECIMAL_TEXT_DIGITS) -
                                                       PRECISION_DIGITS));
}

// The fractional piece of the plain text form: digits, then optional blanks. Its length for the
// scaling counts the digits only.
std::string_view FractionDigits(std::string_view piece, std::string_view wholeText) {
    // "5 " gives "5", while an empty piece, "5x" and "5 5" throw.
    std::size_t digits = 0;
    while (digits < piece.size() && IsDigit(piece[digits])) {
        ++digits;
    }
    for (std::size_t i = digits; i < piece.size(); ++i) {
        if (!IsBlank(piece[i])) {
            throw FormatError(wholeText);
        }
    }
    if (digits == 0) {
        throw FormatError(wholeText);
    }
    return piece.substr(0, digits);
}

// Needed because the integer piece of "-0.5" parses to 0 and loses its sign.
bool StartsNegative(std::string_view text) {
    for (const char c : text) {
        if (!IsBlank(c)) {
            return c == '-';
        }
    }
    return false;
}

}  // namespace

// This and the constants below are built on first use, so initialisers of other static objects can
// call them in any order.
const Decimal& BigNumber::DECIMAL_PRECISION() {
    static const Decimal precision(STORED_PER_UNIT);
    return precision;
}

const BigInteger& BigNumber::PRECISION() {
    static const BigInteger precision(STORED_PER_UNIT);
    return precision;
}

double BigNumber::PRECISION_LOG_10() {
    static const double log = BigIntegerLog(PRECISION(), 10);
    return log;
}

double BigNumber::PRECISION_LOG_1000() {
    static const double log = BigIntegerLog(PRECISION(), 1000.0);
    return log;
}

const BigNumber& BigNumber::ONE() {
    static const BigNumber one(1);
    return one;
}

const BigNumber& BigNumber::ZERO() {
    static const BigNumber zero(0);
    return zero;
}

// With IgnorePrecision::No the value counts whole units and is scaled; otherwise it is taken as
// the stored value.
BigNumber::BigNumber(BigInteger value, IgnorePrecision ignorePrecision) : value(std::move(value)) {
    if (ignorePrecision == IgnorePrecision::No) {
        mpz_mul_ui(this->value.get_mpz_t(), this->value.get_mpz_t(), STORED_PER_UNIT);
    }
}

BigNumber::BigNumber(const BigInteger& value) {
    mpz_mul_ui(this->value.get_mpz_t(), value.get_mpz_t(), STORED_PER_UNIT);
}

BigNumber::BigNumber(const Decimal& value) {
    AssignScaledMagnitude(this->value.get_mpz_t(), value);
    if (value.IsNegative()) {
        mpz_neg(this->value.get_mpz_t(), this->value.get_mpz_t());
    }
}

BigNumber::BigNumber(float value) : BigNumber(Decimal::FromFloat(value)) {}

BigNumber::BigNumber(double value) : BigNumber(Decimal::FromDouble(value)) {}

BigNumber::BigNumber(std::string_view text) : BigNumber(MathUtils::DePrefixBigNumber(text)) {}

// Truncates toward zero: -1.5 becomes -1.
BigNumber::operator BigInteger() const {
    BigInteger integerPart;
    mpz_tdiv_q_ui(integerPart.get_mpz_t(), value.get_mpz_t(), STORED_PER_UNIT);
    return integerPart;
}

BigNumber::operator Decimal() const {
    constexpr int KEPT_DECIMALS = 3;
    // Three decimals are kept and the rest is cut: 1.23456 becomes 1234 thousandths and then
    // 1.234.
    BigInteger thousandths = value * 1000;
    mpz_tdiv_q_ui(thousandths.get_mpz_t(), thousandths.get_mpz_t(), STORED_PER_UNIT);
    // The coefficient is assembled from 64 and 32 bits below. The size is that of the magnitude,
    // so both signs share the limit.
    if (mpz_sizeinbase(thousandths.get_mpz_t(), 2) > 96) {
        throw std::overflow_error("Value was either too large or too small for a Decimal.");
    }
    const UInt128 magnitude = UInt128FromBigInteger(thousandths);
    const Decimal whole = Decimal::FromParts(
            static_cast<std::uint64_t>(magnitude), static_cast<std::uint32_t>(magnitude >> 64), 0,
            sgn(thousandths) < 0 ? Decimal::Sign::Negative : Decimal::Sign::Positive);
    return whole / Decimal(static_cast<int>(PowerOfTen128(KEPT_DECIMALS)));
}

// Less than one whole unit counts as zero, so 0.5 and -0.5 do and 1 does not. Division tests for
// an exact zero instead.
bool BigNumber::IsZero() const {
    return mpz_cmpabs(value.get_mpz_t(), PRECISION().get_mpz_t()) < 0;
}

// Subtracting the scale's logarithm undoes the scaling: 1000 is stored as 10^22, and 22 - 19 = 3
// to base 10. A negative number gives NaN.
double BigNumber::Log(const BigNumber& number, double logBase) {
    return BigIntegerLog(number.value, logBase) - BigIntegerLog(PRECISION(), logBase);
}

double BigNumber::Log10(const BigNumber& number) {
    return BigIntegerLog(number.value, 10) - PRECISION_LOG_10();
}

double BigNumber::Log1000(const BigNumber& number) {
    return BigIntegerLog(number.value, 1000.0) - PRECISION_LOG_1000();
}

std::string BigNumber::ToString() const {
    constexpr unsigned long HUNDREDTH = STORED_PER_UNIT / 100;
    BigInteger integerPart;
    // The remainder comes back as a magnitude, so -1.05 gives the fraction 5 * 10^17 and 5
    // hundredths, written ".05"; 2.5 gives 50, written ".5".
    const unsigned long fraction =
            mpz_tdiv_q_ui(integerPart.get_mpz_t(), value.get_mpz_t(), STORED_PER_UNIT);
    const unsigned long hundredths = fraction / HUNDREDTH;
    // Tested before the sign is written, so -0.001 prints as "0" and not "-0".
    if (hundredths == 0 && integerPart == 0) {
        return "0";
    }
    std::string text = sgn(value) < 0 ? "-" : "";
    mpz_abs(integerPart.get_mpz_t(), integerPart.get_mpz_t());
    text += integerPart.get_str();
    if (hundredths != 0) {
        text += '.';
        text += static_cast<char>('0' + hundredths / 10);
        if (hundredths % 10 != 0) {
            text += static_cast<char>('0' + hundredths % 10);
        }
    }
    return text;
}

BigNumber BigNumber::Parse(std::string_view text) {
    // Checked before any digits are converted, which bounds the work a long text can cause.
    if (text.size() > MAX_TEXT_LENGTH) {
        throw FormatError(text, "an amount's text has at most " + std::to_string(MAX_TEXT_LENGTH) +
                                        " characters");
    }
    const std::size_t point = text.find('.');
    const std::string_view integerPiece = text.substr(0, point);
    BigInteger stored;
    try {
        stored = ParseBigInteger(integerPiece);
    } catch (const FormatError&) {
        // The outer error names the whole text, the nested one just its integer piece.
        std::throw_with_nested(FormatError(text));
    }
    // Worked out as a magnitude, so that the fraction is added away from zero; the sign is put
    // back at the end.
    mpz_abs(stored.get_mpz_t(), stored.get_mpz_t());
    mpz_mul_ui(stored.get_mpz_t(), stored.get_mpz_t(), STORED_PER_UNIT);
    if (point != std::string_view::npos) {
        const std::string_view rest = text.substr(point + 1);
        const std::string_view digits = FractionDigits(rest.substr(0, rest.find('.')), text);
        BigInteger fraction(std::string(digits), 10);
        // "25" gives 25 * 10^19 / 100 = 25 * 10^17. Multiplying before dividing keeps 19 digits;
        // later ones are cut.
        mpz_mul_ui(fraction.get_mpz_t(), fraction.get_mpz_t(), STORED_PER_UNIT);
        BigInteger divisor;
        mpz_ui_pow_ui(divisor.get_mpz_t(), 10, digits.size());
        mpz_tdiv_q(fraction.get_mpz_t(), fraction.get_mpz_t(), divisor.get_mpz_t());
        stored += fraction;
    }
    if (StartsNegative(text)) {
        mpz_neg(stored.get_mpz_t(), stored.get_mpz_t());
    }
    return BigNumber(std::move(stored), IgnorePrecision::Yes);
}

BigNumber& BigNumber::operator++() {
    mpz_add_ui(value.get_mpz_t(), value.get_mpz_t(), STORED_PER_UNIT);
    return *this;
}

BigNumber BigNumber::operator++(int) {
    BigNumber previous = *this;
    ++*this;
    return previous;
}

BigNumber& BigNumber::operator--() {
    mpz_sub_ui(value.get_mpz_t(), value.get_mpz_t(), STORED_PER_UNIT);
    return *this;
}

BigNumber BigNumber::operator--(int) {
    BigNumber previous = *this;
    --*this;
    return previous;
}

BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    BigNumber result;
    mpz_add(result.value.get_mpz_t(), a.value.get_mpz_t(), b.value.get_mpz_t());
    return result;
}

BigNumber operator-(const BigNumber& a, const BigNumber& b) {
    BigNumber result;
    mpz_sub(result.value.get_mpz_t(), a.value.get_mpz_t(), b.value.get_mpz_t());
    return result;
}

BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    BigNumber result;
    mpz_mul(result.value.get_mpz_t(), a.value.get_mpz_t(), b.value.get_mpz_t());
    // The product carries the scale twice, so one is divided out: 1.5 * 2 gives 3 * 10^38, then 3
    // * 10^19.
    mpz_tdiv_q_ui(result.value.get_mpz_t(), result.value.get_mpz_t(), BigNumber::STORED_PER_UNIT);
    return result;
}

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    if (sgn(b.value) == 0) {
        throw DivideByZeroError();
    }
    BigNumber result;
    // Scaling the dividend first keeps the fraction: 1 / 3 is 10^38 / (3 * 10^19), which reads as
    // 0.3333333333333333333.
    mpz_mul_ui(result.value.get_mpz_t(), a.value.get_mpz_t(), BigNumber::STORED_PER_UNIT);
    mpz_tdiv_q(result.value.get_mpz_t(), result.value.get_mpz_t(), b.value.get_mpz_t());
    return result;
}

BigNumber operator*(const BigNumber& a, const Decimal& multiplier) {
    const int scale = multiplier.Scale();
    // Above 19 decimals the constructor rounds and cuts the multiplier first, which the direct
    // division below would not do.
    if (scale > PRECISION_DIGITS) {
        return a * BigNumber(multiplier);
    }
    // The converted multiplier would store c * 10^(19 - scale), and the product divides by 10^19
    // again; a * c / 10^scale is the same quotient, truncated the same way, with no temporary.
    BigNumber result;
    const mpz_ptr product = result.value.get_mpz_t();
    if (multiplier.CoefficientHigh() == 0) {
        mpz_mul_ui(product, a.value.get_mpz_t(), multiplier.CoefficientLow());
    } else {
        // Least significant limb first, as GMP expects here; coefficient only points at limbs and
        // needs no mpz_clear.
        const mp_limb_t limbs[2] = {multiplier.CoefficientLow(), multiplier.CoefficientHigh()};
        mpz_t coefficient;
        mpz_mul(product, a.value.get_mpz_t(), mpz_roinit_n(coefficient, limbs, 2));
    }
    // For 2 * 1.5, coefficient 15 and scale 1 give 2 * 10^19 * 15 / 10 = 3 * 10^19.
    if (scale > 0) {
        mpz_tdiv_q_ui(product, product, static_cast<unsigned long>(PowerOfTen128(scale)));
    }
    if (multiplier.IsNegative()) {
        mpz_neg(product, product);
    }
    return result;
}

std::ostream& operator<<(std::ostream& out, const BigNumber& number) {
    return out << number.ToString();
}

}  // namespace tankyard

std::size_t std::hash<tankyard::BigNumber>::operator()(
        const tankyard::BigNumber& number) const noexcept {
    // GMP keeps the sign apart from the limbs, so it is mixed in separately to tell 1 from -1.
    // Equal numbers have the same limbs, with no leading zero limbs, and so the same hash.
    const mpz_srcptr raw = number.Value().get_mpz_t();
    const std::string_view limbs(reinterpret_cast<const char*>(mpz_limbs_read(raw)),
                                 mpz_size(raw) * sizeof(mp_limb_t));
    return std::hash<std::string_view>()(limbs) ^ static_cast<std::size_t>(mpz_sgn(raw) < 0);
}
