/*
 * Checks a fixed-point amount stored as one big integer that counts units of 10^-19. Most tests
 * therefore compare Value(), the exact stored integer, because ToString drops everything below a
 * hundredth. Amounts are built from text, or from a raw stored integer where single units matter.
 * The last tests feed one shared list of decimals to the direct Decimal conversion and
 * multiplication, and compare both with the slower route through formatted text.
 */
#include "numbers/BigNumber.h"

#include "numbers/DivideByZeroError.h"
#include "numbers/FormatError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace tankyard {
namespace {

// Writes up to 21 fractional digits, two more than an amount stores. Format rounds at the 21st
// digit and the parser then cuts to 19, so the two steps can differ from a plain cut:
// 0.9999999999999999999999995 becomes 1, not 0.9999999999999999999.
constexpr const char* DECIMAL_TEXT_PATTERN = "####################0.#####################";

BigNumber Amount(const char* text) {
    return BigNumber::Parse(text);
}

// Takes the integer as already scaled, so Stored("1") is the smallest positive amount, 10^-19.
BigNumber Stored(const char* integer) {
    return BigNumber(BigInteger(integer), IgnorePrecision::Yes);
}

// The conversion exactly as it is defined: the Decimal's pattern text read back as an amount.
BigNumber ThroughText(const Decimal& value) {
    return BigNumber(std::string_view(value.Format(DECIMAL_TEXT_PATTERN)));
}

TEST(BigNumberTest, ConstantsAndScaling) {
    EXPECT_EQ(BigNumber::PRECISION(), BigInteger("10000000000000000000"));
    EXPECT_EQ(BigNumber::DECIMAL_PRECISION().ToString(), "10000000000000000000");
    EXPECT_DOUBLE_EQ(BigNumber::PRECISION_LOG_10(), 19);
    // 10^19 is 1000^(19/3), hence the third of the base-10 value.
    EXPECT_NEAR(BigNumber::PRECISION_LOG_1000(), 19.0 / 3.0, 1e-12);
    EXPECT_EQ(BigNumber::ONE().Value(), BigNumber::PRECISION());
    EXPECT_EQ(BigNumber::ZERO().Value(), 0);
    // With Yes the integer is stored as given; with No it is multiplied by 10^19 first, so the
    // same 25 gives 25 units or twenty-five whole ones.
    EXPECT_EQ(BigNumber(BigInteger(25), IgnorePrecision::Yes).Value(), 25);
    EXPECT_EQ(BigNumber(BigInteger(25), IgnorePrecision::No).Value(),
              BigInteger("250000000000000000000"));
    EXPECT_EQ(BigNumber(std::int64_t{-3}).Value(), BigInteger("-30000000000000000000"));
    // The largest unsigned 64-bit value would turn negative if it went through a signed integer on
    // the way.
    EXPECT_EQ(BigNumber(std::uint64_t{18446744073709551615U}).Value(),
              BigInteger("184467440737095516150000000000000000000"));
}

TEST(BigNumberTest, ToStringTruncatesToTwoDecimalsWithoutTrailingZeros) {
    struct Case {
        const char* amount;
        const char* text;
    };
    // Digits past the second decimal are cut, not rounded, so 7.999 gives 7.99. The sign goes when
    // nothing is left after the cut: -0.005 is written as 0, while -0.5 keeps its minus.
    const Case cases[] = {
            {"12.345", "12.34"},
            {"12.3", "12.3"},
            {"12.10", "12.1"},
            {"12.001", "12"},
            {"1000000", "1000000"},
            {"0", "0"},
            {"0.005", "0"},
            {"-0.005", "0"},
            {"-0.5", "-0.5"},
            {"-12.5", "-12.5"},
            {"-12.001", "-12"},
            {"0.01", "0.01"},
            {"0.0999", "0.09"},
            {"7.999", "7.99"},
            {"123456789012345678901234567890.12", "123456789012345678901234567890.12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(Amount(c.amount).ToString(), c.text);
    }
}

TEST(BigNumberTest, ParseReadsTheSignFromTheTextAndKeepsNineteenFractionalDigits) {
    struct Case {
        const char* text;
        const char* stored;
    };
    // The integer piece of "-0.5" is zero and cannot carry a sign, so the minus has to come from
    // the text. Text after a second point is ignored, which makes 1.2.3 read as 1.2. Fractional
    // digits after the nineteenth are cut: a 9 in the twentieth place stores 0, and a 1 in the
    // nineteenth stores one unit.
    const Case cases[] = {
            {"12.5", "125000000000000000000"},
            {"-0.5", "-5000000000000000000"},
            {"007", "70000000000000000000"},
            {"1.2.3", "12000000000000000000"},
            {"5", "50000000000000000000"},
            {"+5", "50000000000000000000"},
            {"0.1234567890123456789012345", "1234567890123456789"},
            {"-0.0000000000000000001", "-1"},
            {"0.00000000000000000009", "0"},
            {" 42 ", "420000000000000000000"},
            // A blank before the sign still makes the amount negative, and blanks after the
            // fraction do not count as digits.
            {" -0.5", "-5000000000000000000"},
            {"1.5 ", "15000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Amount(c.text).Value(), BigInteger(c.stored));
    }
}

TEST(BigNumberTest, ToStringThenParseLosesEverythingBelowAHundredth) {
    for (const char* text : {"7.999", "-7.999", "0.009", "123.456789", "5"}) {
        SCOPED_TRACE(text);
        const BigNumber amount = Amount(text);
        const BigNumber readBack = Amount(amount.ToString().c_str());
        EXPECT_EQ(readBack.ToString(), amount.ToString());
        // A hundredth is 10^17 units. For 7.999 the loss is 0.009, or 9 * 10^16 units, which is
        // within that bound on either side of zero.
        EXPECT_LE(abs(BigInteger(amount.Value() - readBack.Value())), BigNumber::PRECISION() / 100);
    }
    EXPECT_EQ(Amount(Amount("7.999").ToString().c_str()), Amount("7.99"));
}

TEST(BigNumberTest, UnreadableTextFailsWithTheFormatError) {
    // Amounts are stricter than Decimal about the point: "1." and ".5" are refused here, though
    // Decimal reads "5." and ".25". A sign inside the fraction and a blank between digits are
    // refused as well.
    for (const char* text : {"", "abc", "1.", ".5", "1.-5", "1.5x", "--1", "12Q", "1 000"}) {
        SCOPED_TRACE(text);
        try {
            BigNumber{std::string_view(text)};
            // ADD_FAILURE records the miss and lets the loop go on to the remaining texts; FAIL
            // would leave the test at the first one.
            ADD_FAILURE() << "parsed";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.what(), "Could not parse " + std::string(text) + " into number.");
        }
    }
}

// The largest amount a save can hold has 2043 integer digits; a text longer than the limit is
// refused before its digits are read, with a message that quotes only its start.
TEST(BigNumberTest, TextLongerThanTheLimitIsRefusedUnread) {
    const std::string longestAmount = std::string(2043, '9') + "." + std::string(19, '9');
    EXPECT_EQ(BigNumber::Parse(longestAmount).ToString(), std::string(2043, '9') + ".99");
    // One digit and 4095 zeros make 4096 characters, the longest text accepted. Scaling appends 19
    // zeros, and 4095 + 19 = 4114.
    EXPECT_EQ(BigNumber::Parse("1" + std::string(4095, '0')).Value(),
              BigInteger("1" + std::string(4114, '0')))
            << "a text of exactly the limit reads";
    const std::string forty(40, '1');
    // The first length is one past the limit and the second is ten mebibytes. Both messages quote
    // the same forty characters, so the size of the error does not grow with the input.
    for (const std::size_t length : {std::size_t{4097}, std::size_t{10485760}}) {
        SCOPED_TRACE(length);
        const std::string text(length, '1');
        try {
            BigNumber{std::string_view(text)};
            ADD_FAILURE() << "parsed";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.what(), "Could not parse " + forty + "… (" + std::to_string(length) +
                                            " characters) into number: an amount's text has at "
                                            "most 4096 characters.");
        }
    }
}

TEST(BigNumberTest, FormatErrorOfTheIntegerPieceCarriesTheParserErrorAsCause) {
    try {
        BigNumber::Parse("x.5");
        FAIL() << "parsed";
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), "Could not parse x.5 into number.");
        // The caught object must also derive from std::nested_exception, which is what
        // std::throw_with_nested produces. The cast goes sideways between two bases, so it has to
        // be dynamic.
        const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
        // Stops the test here when there is no cause, since the next line dereferences the
        // pointer.
        ASSERT_NE(nested, nullptr);
        // The integer piece is "x", and the error raised for that piece is itself a FormatError,
        // kept as the cause of the one naming the whole text.
        EXPECT_THROW(nested->rethrow_nested(), FormatError);
    }
}

// IsZero looks at the whole part after truncation toward zero, so it is not the same as comparing
// with ZERO(): 0.999 and -0.5 both count as zero here.
TEST(BigNumberTest, IsZeroForEveryMagnitudeBelowOne) {
    for (const char* text : {"0", "0.999", "-0.5", "-0.9999999999999999999"}) {
        EXPECT_TRUE(Amount(text).IsZero()) << text;
    }
    for (const char* text : {"1", "-1", "1000"}) {
        EXPECT_FALSE(Amount(text).IsZero()) << text;
    }
}

TEST(BigNumberTest, ArithmeticTruncatesTowardZeroBelowTheResolution) {
    // Half of one unit cannot be stored and is dropped.
    EXPECT_EQ((Stored("1") * Amount("0.5")).Value(), 0);
    // One third is stored as 3333333333333333333 units, and three times that is one unit short of
    // 1. Divisions are not undone by multiplying back.
    EXPECT_EQ((BigNumber(1) / 3 * 3).Value(), BigInteger("9999999999999999999"));
    EXPECT_EQ((BigNumber(-1) / 3).Value(), BigInteger("-3333333333333333333"));
    // The second factor is 3 units, and -2.5 * 3 = -7.5 is cut to -7. Rounding down would give -8.
    EXPECT_EQ((Amount("-2.5") * Amount("0.0000000000000000003")).Value(), BigInteger("-7"));
    EXPECT_EQ(Amount("1.5") + Amount("2.25"), Amount("3.75"));
    EXPECT_EQ(Amount("1.5") - Amount("2.25"), Amount("-0.75"));
    EXPECT_EQ(Amount("1.5") * Amount("-2"), Amount("-3"));
    EXPECT_EQ(Amount("7") / Amount("2"), Amount("3.5"));
    EXPECT_THROW(BigNumber(1) / BigNumber::ZERO(), DivideByZeroError);
    EXPECT_THROW(BigNumber(1) / Amount("0.0"), DivideByZeroError);
}

TEST(BigNumberTest, IncrementAndDecrementStepByOne) {
    // One variable runs through all the lines below, from 0.5 up to 2.5 and back, so each
    // expectation depends on the steps before it. The postfix forms return the old value and the
    // prefix forms the new one.
    BigNumber amount = Amount("0.5");
    EXPECT_EQ(amount++, Amount("0.5"));
    EXPECT_EQ(amount, Amount("1.5"));
    EXPECT_EQ(++amount, Amount("2.5"));
    EXPECT_EQ(--amount, Amount("1.5"));
    EXPECT_EQ(amount--, Amount("1.5"));
    EXPECT_EQ(amount, Amount("0.5"));
}

TEST(BigNumberTest, MixedOperandsConvertTheOtherSideAndKeepTheWrittenOrder) {
    const BigNumber x = 10;
    // Subtraction and division are tried with the amount on each side, because an overload that
    // swapped its operands would still pass for a sum or a product.
    EXPECT_EQ(7 - x, BigNumber(-3));
    EXPECT_EQ(x - 7, BigNumber(3));
    EXPECT_EQ(BigInteger(7) - x, BigNumber(-3));
    EXPECT_EQ(x / 4, Amount("2.5"));
    EXPECT_EQ(4 / x, Amount("0.4"));
    EXPECT_EQ(x / 2.5, BigNumber(4));
    EXPECT_EQ(x / Decimal::Parse("2.5"), BigNumber(4));
    EXPECT_EQ(x * Decimal::Parse("1.05"), Amount("10.5"));
    EXPECT_EQ(Decimal::Parse("1.05") * x, Amount("10.5"));
    EXPECT_EQ(Decimal::Parse("0.5") - x, Amount("-9.5"));
    // The float goes through Decimal with seven significant digits, so exactly 0.1 is added. Its
    // binary value, about 0.1000000015, would not give 10.1.
    EXPECT_EQ(x + 0.1f, Amount("10.1"));
    EXPECT_EQ(x * BigInteger(3), BigNumber(30));
    EXPECT_TRUE(x > 9 && 9 < x && x == 10 && 10 == x && x != 11);
    EXPECT_TRUE(x < Decimal::Parse("10.01") && BigInteger(10) == x && x >= 9.5);
    // NaN has no Decimal value, so the conversion of the operand throws before anything is
    // multiplied.
    EXPECT_THROW(static_cast<void>(x * std::nan("")), std::overflow_error);
}

// A Decimal divided by an amount has no meaning in the game and must not compile.
template <typename A, typename B>
concept Divisible = requires(A a, B b) {
    a / b;
};
static_assert(!Divisible<Decimal, BigNumber>);
// These pairs show that the concept can be satisfied at all; without them the assertion above
// would also hold for a concept that rejects everything.
static_assert(Divisible<BigNumber, Decimal> && Divisible<int, BigNumber> &&
              Divisible<BigInteger, BigNumber>);

// Multiplying or dividing by a built-in integer must give the same stored units as converting the
// integer to an amount first, including the truncation toward zero for negative operands.
TEST(BigNumberTest, IntegerOperandsGiveTheSameAsTheirConvertedAmounts) {
    const BigNumber amounts[] = {Amount("0"), Amount("1"), Amount("-7.5"),
                                 Amount("0.0000000000000000003"),
                                 Amount("-123456789012345678901234567890.123")};
    for (const BigNumber& amount : amounts) {
        SCOPED_TRACE(amount.Value().get_str());
        // The smallest long has no positive counterpart in its own type, so taking its magnitude
        // by plain negation would overflow.
        for (const long factor : {1L, -1L, 3L, -3L, 7L, 1000L, std::numeric_limits<long>::min(),
                                  std::numeric_limits<long>::max()}) {
            SCOPED_TRACE(factor);
            EXPECT_EQ((amount * factor).Value(), (amount * BigNumber(factor)).Value());
            EXPECT_EQ((factor * amount).Value(), (BigNumber(factor) * amount).Value());
            EXPECT_EQ((amount / factor).Value(), (amount / BigNumber(factor)).Value());
        }
        // This value does not fit a signed long and covers the unsigned operands.
        const auto largest = std::numeric_limits<std::uint64_t>::max();
        EXPECT_EQ((amount * largest).Value(), (amount * BigNumber(largest)).Value());
        EXPECT_EQ((amount / largest).Value(), (amount / BigNumber(largest)).Value());
        EXPECT_EQ((amount * 0).Value(), 0);
        // The list includes the amount 0, so zero divided by zero must throw too instead of giving
        // zero.
        EXPECT_THROW(amount / 0, DivideByZeroError);
        EXPECT_THROW(amount / 0U, DivideByZeroError);
    }
}

TEST(BigNumberTest, EqualsConvertsTheArgumentAsTheOperatorsDo) {
    const BigNumber x = Amount("0.1");
    EXPECT_TRUE(x.Equals(Amount("0.10")));
    EXPECT_TRUE(x.Equals(Decimal::Parse("0.1")));
    // The double is converted with fifteen significant digits, giving exactly 0.1, so the
    // comparison is exact although 0.1 has no exact binary form.
    EXPECT_TRUE(x.Equals(0.1));
    EXPECT_TRUE(BigNumber(3).Equals(3));
    EXPECT_TRUE(BigNumber(3).Equals(std::uint16_t{3}));
    EXPECT_TRUE(BigNumber(3).Equals(BigInteger(3)));
    EXPECT_FALSE(x.Equals(0));
}

TEST(BigNumberTest, EqualAmountsHashEqual) {
    const std::hash<BigNumber> hash;
    // The written scale is lost on reading: both texts store 125000000000000000000 units, and
    // equal amounts must hash alike to work as keys of unordered containers.
    EXPECT_EQ(hash(Amount("12.50")), hash(Amount("12.5")));
    EXPECT_EQ(hash(BigNumber(Decimal::Parse("2.00"))), hash(BigNumber(2)));
    std::unordered_set<BigNumber> amounts = {Amount("1"), Amount("-1"), Amount("1.00"),
                                             Amount("100000000000000000000000")};
    // 1 and 1.00 are one key, which leaves three of the four.
    EXPECT_EQ(amounts.size(), 3U);
}

TEST(BigNumberTest, ExplicitConversions) {
    // The fraction is dropped toward zero, so -12.99 becomes -12, not -13.
    EXPECT_EQ(static_cast<BigInteger>(Amount("-12.99")), -12);
    EXPECT_EQ(static_cast<BigInteger>(Amount("0.5")), 0);
    // The Decimal keeps three fractional digits and cuts the rest, also toward zero: -0.0019
    // becomes -0.001.
    EXPECT_EQ(static_cast<Decimal>(Amount("12.34567")).ToString(), "12.345");
    EXPECT_EQ(static_cast<Decimal>(Amount("-0.0019")).ToString(), "-0.001");
    EXPECT_EQ(static_cast<Decimal>(Amount("1500")).ToString(), "1500");
    // With three decimals the coefficient here is exactly the 96-bit maximum,
    // 79228162514264337593543950335. One more thousandth no longer fits and has to throw instead
    // of wrapping.
    EXPECT_EQ(static_cast<Decimal>(Amount("79228162514264337593543950.335")).ToString(),
              "79228162514264337593543950.335");
    EXPECT_THROW(static_cast<void>(static_cast<Decimal>(Amount("79228162514264337593543950.336"))),
                 std::overflow_error);
}

TEST(BigNumberTest, FloatingValuesConvertThroughDecimal) {
    EXPECT_EQ(BigNumber(0.1).Value(), BigInteger("1000000000000000000"));
    // Fifteen significant digits survive, so the stored value has fifteen threes followed by four
    // zeros.
    EXPECT_EQ(BigNumber(1.0 / 3.0).Value(), BigInteger("3333333333333330000"));
    EXPECT_EQ(BigNumber(0.1f).Value(), BigInteger("1000000000000000000"));
    EXPECT_THROW(BigNumber(std::numeric_limits<double>::infinity()), std::overflow_error);
    // An amount could hold 10^29, but the Decimal in between ends near 7.9 * 10^28.
    EXPECT_THROW(BigNumber(1e29), std::overflow_error);
}

TEST(BigNumberTest, LogarithmsOfTheAmount) {
    EXPECT_NEAR(BigNumber::Log10(BigNumber(1000)), 3, 1e-12);
    EXPECT_NEAR(BigNumber::Log1000(BigNumber(1000000)), 2, 1e-12);
    EXPECT_NEAR(BigNumber::Log(BigNumber(8), 2), 3, 1e-12);
    // The logarithm is that of the amount, not of the stored integer: 0.001 is stored as 10^16,
    // and 16 - 19 = -3.
    EXPECT_NEAR(BigNumber::Log10(Amount("0.001")), -3, 1e-12);
    EXPECT_EQ(BigNumber::Log10(BigNumber::ZERO()), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(BigNumber::Log1000(BigNumber(-1))));
    BigInteger huge;
    mpz_ui_pow_ui(huge.get_mpz_t(), 10, 5000);
    // 10^5000 is far outside the range of a double, so the result cannot come from converting the
    // amount first.
    EXPECT_NEAR(BigNumber::Log10(BigNumber(huge)), 5000, 1e-9);
}

// The conversion from Decimal skips the text round trip; these pin it to the defined text path.
std::vector<Decimal> DecimalConversionCases() {
    std::vector<Decimal> cases;
    // The small values sit around the two places where digits are lost, the 19th that an amount
    // stores and the 21st that the text pattern rounds at. Those with a 5 in the 22nd place are
    // ties, and those ending in 4999 stay just below one.
    for (const char* text : {"0",
                             "1",
                             "-1",
                             "0.1",
                             "-0.5",
                             "2.20",
                             "12.345",
                             "79228162514264337593543950335",
                             "-79228162514264337593543950335",
                             "7.9228162514264337593543950335",
                             "-7.9228162514264337593543950335",
                             "0.0000000000000000000000000001",
                             "0.0000000000000000001",
                             "0.00000000000000000001",
                             "-0.00000000000000000001",
                             "0.000000000000000000001",
                             "0.0000000000000000000005",
                             "-0.0000000000000000000005",
                             "0.0000000000000000000004999",
                             "0.9999999999999999999999995",
                             "-0.9999999999999999999999995",
                             "0.9999999999999999999994999",
                             "1.0000000000000000000000000",
                             "123456789.0000000000000000005",
                             "99999999999999999999.999999995"}) {
        cases.push_back(Decimal::Parse(text));
    }
    std::mt19937_64 random(20261223);
    std::uniform_int_distribution<int> scales(0, Decimal::MAX_SCALE);
    std::uniform_int_distribution<int> widths(0, 96);
    for (int i = 0; i < 20000; ++i) {
        // Draws how many bits the coefficient may use, from 0 to the full 96, so small and large
        // values both turn up often. Drawing 96 random bits directly would give almost nothing but
        // huge coefficients.
        const int width = widths(random);
        // Keeps the top width bits of a 64-bit draw. Width 0 is handled apart because shifting a
        // 64-bit value by 64 is undefined.
        const std::uint64_t low = width == 0 ? 0 : random() >> (width >= 64 ? 0 : 64 - width);
        const auto high =
                static_cast<std::uint32_t>(width > 64 ? random() >> (96 - width + 32) : 0);
        // Every fourth case ends in a five so that the rounding at the 21st digit meets ties.
        const std::uint64_t tiedLow = i % 4 == 0 && width < 60 ? low - low % 10 + 5 : low;
        cases.push_back(
                Decimal::FromParts(tiedLow, high, scales(random),
                                   i % 2 == 0 ? Decimal::Sign::Positive : Decimal::Sign::Negative));
    }
    return cases;
}

TEST(BigNumberTest, ConversionFromDecimalMatchesTheTextPath) {
    // ASSERT ends the test at the first mismatch, so a broken conversion prints one value and not
    // thousands.
    for (const Decimal& value : DecimalConversionCases()) {
        ASSERT_EQ(BigNumber(value).Value(), ThroughText(value).Value()) << value;
    }
}

// The multiplier must act as if it had been reduced to 19 decimals before the product is taken.
// With 0.00000000000000000001 the reduced multiplier is 0, so even the 27-digit amount below gives
// 0, where an exact product would be about 9876543.
TEST(BigNumberTest, MultiplicationByDecimalMatchesTheTextPath) {
    const BigNumber amounts[] = {Amount("0"),
                                 Amount("1"),
                                 Amount("-1"),
                                 Amount("12.345"),
                                 Amount("-0.0000000000000000007"),
                                 Amount("987654321987654321987654321.123456789"),
                                 BigNumber(std::string_view("15AA"))};
    for (const Decimal& multiplier : DecimalConversionCases()) {
        for (const BigNumber& amount : amounts) {
            ASSERT_EQ((amount * multiplier).Value(), (amount * ThroughText(multiplier)).Value())
                    << amount.Value().get_str() << " * " << multiplier;
        }
    }
}

}  // namespace
}  // namespace tankyard
