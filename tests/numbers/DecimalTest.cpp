/*
 * Checks a decimal number made of a sign, a 96-bit coefficient and a scale from 0 to 28. Results
 * are mostly compared as text, because equality ignores the scale and would not tell 2.20 from
 * 2.2. The tests cover reading and writing, arithmetic, rounding, conversions to and from built-in
 * types, and pattern formatting. Two rounding rules are in play: arithmetic, parsing and Round
 * take ties to even, while Format takes them away from zero.
 */
#include "numbers/Decimal.h"

#include "numbers/DivideByZeroError.h"
#include "numbers/FormatError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace tankyard {
namespace {

// 2^96 - 1, the largest coefficient; with scale 0 it is also the largest value.
constexpr const char* MAX_VALUE = "79228162514264337593543950335";

Decimal D(const char* text) {
    return Decimal::Parse(text);
}

TEST(DecimalTest, ParseKeepsTheWrittenScaleAndToStringWritesItBack) {
    struct Case {
        const char* text;
        const char* written;
    };
    // The scale is part of the value, so 2.20 keeps its zero, while leading zeros and the sign of
    // zero are dropped. In the last case one decimal would round to .6 and need the coefficient
    // 79228162514264337593543950336, one above the maximum. A further digit is given up instead,
    // which yields 7922816251426433759354395034.
    const Case cases[] = {
            {"2.20", "2.20"},
            {"0", "0"},
            {"0.00", "0.00"},
            {"-0.5", "-0.5"},
            {"+7", "7"},
            {"  12.5 ", "12.5"},
            {"007.10", "7.10"},
            {"5.", "5"},
            {".25", "0.25"},
            {"-0", "0"},
            {MAX_VALUE, MAX_VALUE},
            {"-79228162514264337593543950335", "-79228162514264337593543950335"},
            {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
            // Beyond scale 28 or 96 bits the digits are rounded half to even.
            {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
            {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
            {"0.000000000000000000000000000251", "0.0000000000000000000000000003"},
            {"7922816251426433759354395033.45", "7922816251426433759354395033.4"},
            {"7922816251426433759354395033.55", "7922816251426433759354395034"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Decimal value = D(c.text);
        EXPECT_EQ(value.ToString(), c.written);
        // Reading the written text again must give the same text, so neither digits nor scale
        // drift over repeated round trips.
        EXPECT_EQ(D(value.ToString().c_str()).ToString(), c.written);
    }
}

TEST(DecimalTest, ParseRejectsTextThatIsNotAPlainNumber) {
    for (const char* text :
         {"", " ", "-", ".", "1,000", "1e5", "0x10", "1.2.3", "- 1", "1 2", "abc"}) {
        SCOPED_TRACE(text);
        try {
            D(text);
            ADD_FAILURE() << "parsed";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.what(), "Could not parse " + std::string(text) + " into number.");
        }
    }
    // Well-formed text that is too large is reported as an overflow, not as a format error.
    EXPECT_THROW(D("79228162514264337593543950336"), std::overflow_error);
    // The half is a tie between an odd and an even last digit. It goes to the even
    // 79228162514264337593543950336, which no longer fits.
    EXPECT_THROW(D("-79228162514264337593543950335.5"), std::overflow_error);
}

TEST(DecimalTest, ParseRefusesTextLongerThanTheLimitUnread) {
    // Two characters and 254 digits make 256, the longest text accepted. Digits beyond scale 28
    // are rounded away and do not cause a refusal.
    EXPECT_EQ(D(("0." + std::string(254, '3')).c_str()).ToString(),
              "0.3333333333333333333333333333")
            << "a text of exactly the limit reads, rounded";
    const std::string text = "0." + std::string(10485760, '3');
    try {
        D(text.c_str());
        ADD_FAILURE() << "parsed";
    } catch (const FormatError& error) {
        // The message quotes the first forty characters, which are "0." and 38 threes; the count
        // is 10485760 + 2.
        EXPECT_EQ(error.what(), "Could not parse 0." + std::string(38, '3') +
                                        "… (10485762 characters) into number: a decimal's text "
                                        "has at most 256 characters.");
    }
}

TEST(DecimalTest, ArithmeticKeepsScaleWhereExactAndRoundsHalfToEvenWhereNot) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    // A product adds the scales of its factors, so 1.5 * 2 is 3.0, until scale 28 or 96 bits force
    // rounding. Near the maximum both ties end on the even 334: taking away 0.5 leaves 334.5, and
    // taking away 1.5 leaves 333.5. An exact quotient is not padded to the divisor's scale: 6 /
    // 2.0 is 3, whereas 1.00 / 2 is 0.50.
    const Case cases[] = {
            {"2.2", '*', "1", "2.2"},
            {"2.20", '*', "1", "2.20"},
            {"1.5", '*', "2", "3.0"},
            {"0.1", '*', "100", "10.0"},
            {"-1.5", '*', "2.5", "-3.75"},
            {"0.5", '*', "0.0000000000000000000000000001", "0.0000000000000000000000000000"},
            {"1.5", '*', "0.0000000000000000000000000001", "0.0000000000000000000000000002"},
            {"2.5", '*', "0.0000000000000000000000000001", "0.0000000000000000000000000002"},
            {MAX_VALUE, '*', "0.1", "7922816251426433759354395033.5"},
            {"7.9228162514264337593543950335", '*', "7.9228162514264337593543950335",
             "62.771017353866807638357894230"},
            {"-7.9228162514264337593543950335", '*', "0.0000000000000000000000000001",
             "-0.0000000000000000000000000008"},
            {"1.0", '+', "2.00", "3.00"},
            {"1.25", '-', "1.25", "0.00"},
            {"-1", '+', "0.5", "-0.5"},
            {"0.1", '+', "-0.3", "-0.2"},
            {MAX_VALUE, '-', "0.5", "79228162514264337593543950334"},
            {MAX_VALUE, '-', "1.5", "79228162514264337593543950334"},
            {MAX_VALUE, '+', "0.0000000000000000000000000001", MAX_VALUE},
            {"-1", '+', "7.9228162514264337593543950335", "6.9228162514264337593543950335"},
            {"10000000000000000000000000000", '-', "0.0000000000000000000000000001",
             "10000000000000000000000000000"},
            {"1", '/', "3", "0.3333333333333333333333333333"},
            {"2", '/', "3", "0.6666666666666666666666666667"},
            {"1", '/', "8", "0.125"},
            {"10", '/', "4", "2.5"},
            {"1.00", '/', "2", "0.50"},
            {"6", '/', "2.0", "3"},
            {"10", '/', "0.5", "20"},
            {"-7", '/', "2", "-3.5"},
            {"1", '/', "7", "0.1428571428571428571428571429"},
            {"100", '/', "3", "33.333333333333333333333333333"},
            {MAX_VALUE, '/', "1", MAX_VALUE},
            {MAX_VALUE, '/', "3", "26409387504754779197847983445"},
            {"1000000000000", '/', "1.0000000000000000000000000000", "1000000000000"},
            {"1000000000000", '/', "3.0000000000000000000000000000",
             "333333333333.33333333333333333"},
            {"-1", '/', "0.0000000000000000000000000003", "-3333333333333333333333333333.3"},
            {"0.0000000000000000000000000001", '/', "3", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.op + " " + c.b);
        const Decimal a = D(c.a);
        const Decimal b = D(c.b);
        // Any operator other than the three tested here is taken as division.
        const Decimal result = c.op == '*'   ? a * b
                               : c.op == '+' ? a + b
                               : c.op == '-' ? a - b
                                             : a / b;
        EXPECT_EQ(result.ToString(), c.result);
    }
}

TEST(DecimalTest, ResultsBeyondTheRangeThrowAndDivisionByZeroHasItsOwnError) {
    const Decimal max = D(MAX_VALUE);
    // Adding a whole 1 to the maximum overflows, unlike the tiny addend in the table above, which
    // is rounded away.
    EXPECT_THROW(max + 1, std::overflow_error);
    EXPECT_THROW(max * 2, std::overflow_error);
    // The range is symmetric, so the negative end overflows at the same magnitude.
    EXPECT_THROW(-max - 1, std::overflow_error);
    EXPECT_THROW(max / D("0.5"), std::overflow_error);
    EXPECT_THROW(max / D("0.0000000000000000000000000001"), std::overflow_error);
    EXPECT_THROW(max * max, std::overflow_error);
    EXPECT_THROW(D("1") / 0, DivideByZeroError);
    // A zero dividend makes no exception, and a zero divisor counts as zero at any scale.
    EXPECT_THROW(D("0") / D("0.00"), DivideByZeroError);
}

TEST(DecimalTest, ComparisonIgnoresScale) {
    // The coefficients differ, 220 at scale 2 and 22 at scale 1, so they have to be brought to one
    // scale before they are compared.
    EXPECT_EQ(D("2.20"), D("2.2"));
    EXPECT_EQ(D("0"), D("-0.000"));
    EXPECT_LT(D("-1"), D("0.5"));
    EXPECT_LT(D("-2"), D("-1.99"));
    EXPECT_GT(D("0.0000000000000000000000000001"), 0);
    EXPECT_GT(D(MAX_VALUE), D("79228162514264337593543950334"));
    // Bringing the maximum to scale 28 takes about 190 bits, so the comparison cannot be done
    // within the 96 bits of a coefficient.
    EXPECT_GT(D(MAX_VALUE), D("0.0000000000000000000000000001"));
    EXPECT_LT(D("-79228162514264337593543950335"), D("-0.1"));
    EXPECT_LT(D("0.0000000000000000000000000001"), D(MAX_VALUE));
}

TEST(DecimalTest, RoundIsHalfToEvenAndTruncateGoesTowardZero) {
    struct Case {
        const char* value;
        int decimals;
        const char* rounded;
    };
    // Ties go to the even neighbour: 2.345 gives 2.34 and 2.355 gives 2.36. Rounding does not add
    // digits, so 1.2 stays 1.2 at two decimals, but a carry keeps the requested scale: 999.995
    // becomes 1000.00.
    const Case cases[] = {
            {"2.5", 0, "2"},   {"3.5", 0, "4"},      {"-2.5", 0, "-2"},
            {"2.51", 0, "3"},  {"2.345", 2, "2.34"}, {"2.355", 2, "2.36"},
            {"1.2", 2, "1.2"}, {"0.4", 0, "0"},      {"999.995", 2, "1000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(D(c.value).Round(c.decimals).ToString(), c.rounded);
    }
    EXPECT_EQ(D("-2.99").Truncate().ToString(), "-2");
    // Truncation also removes the scale, so no zeros are left behind the point.
    EXPECT_EQ(D("7.00").Truncate().ToString(), "7");
}

TEST(DecimalTest, ConversionToIntTruncatesAndChecksTheRange) {
    EXPECT_EQ(static_cast<int>(D("2.99")), 2);
    EXPECT_EQ(static_cast<int>(D("-2.99")), -2);
    // The range is checked after the fraction is dropped. Here -2147483648.9 becomes the smallest
    // int and is accepted, although the value itself lies below it.
    EXPECT_EQ(static_cast<int>(D("-2147483648.9")), std::numeric_limits<int>::min());
    EXPECT_EQ(static_cast<int>(D("2147483647.9")), std::numeric_limits<int>::max());
    EXPECT_THROW(static_cast<void>(static_cast<int>(D("2147483648"))), std::overflow_error);
    EXPECT_THROW(static_cast<void>(static_cast<int>(D("-2147483649"))), std::overflow_error);
}

TEST(DecimalTest, ConversionToDouble) {
    EXPECT_EQ(static_cast<double>(D("0.1")), 0.1);
    EXPECT_EQ(static_cast<double>(D("-2.5")), -2.5);
    // The maximum has more digits than a double can hold, so the nearest double is expected.
    EXPECT_EQ(static_cast<double>(D(MAX_VALUE)), 7.922816251426434e28);
}

TEST(DecimalTest, FromDoubleKeepsFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* converted;
    };
    // Rounding to fifteen digits removes binary noise: 0.30000000000000004 becomes 0.3. The digits
    // are counted from the first significant one, so 123456789.123456789 keeps nine before the
    // point and six after it. A value below the smallest step, such as 1e-29, becomes 0, and
    // negative zero loses its sign.
    const Case cases[] = {
            {0.1, "0.1"},
            {1.0, "1"},
            {100.0, "100"},
            {-2.5, "-2.5"},
            {0.30000000000000004, "0.3"},
            {1.0 / 3.0, "0.333333333333333"},
            {2.0 / 3.0, "0.666666666666667"},
            {123456789.123456789, "123456789.123457"},
            {1e20, "100000000000000000000"},
            {1.2345678901234567e25, "12345678901234600000000000"},
            {7.9e28, "79000000000000000000000000000"},
            {1e-28, "0.0000000000000000000000000001"},
            {1e-29, "0"},
            {0.0, "0"},
            {-0.0, "0"},
            {6.3333333333333333, "6.33333333333333"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.converted);
        EXPECT_EQ(Decimal::FromDouble(c.value).ToString(), c.converted);
    }
    for (const double value :
         {8e28, -8e28, std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(Decimal::FromDouble(value), std::overflow_error);
    }
}

TEST(DecimalTest, FromFloatKeepsSevenSignificantDigits) {
    struct Case {
        float value;
        const char* converted;
    };
    // 16777216 has eight digits, so the last is rounded off and a zero takes its place: 16777220.
    const Case cases[] = {
            {0.1f, "0.1"},
            {1.1f, "1.1"},
            {-0.5f, "-0.5"},
            {16777216.0f, "16777220"},
            {1.0f / 3.0f, "0.3333333"},
            {1e-28f, "0.0000000000000000000000000001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.converted);
        EXPECT_EQ(Decimal::FromFloat(c.value).ToString(), c.converted);
    }
    // The largest float is about 3.4e38, far beyond the range of a Decimal.
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::max()), std::overflow_error);
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::quiet_NaN()), std::overflow_error);
}

TEST(DecimalTest, FormatPatternsRoundHalfAwayFromZeroAndDropInsignificantDigits) {
    struct Case {
        const char* value;
        const char* pattern;
        const char* formatted;
    };
    // A # leaves out a digit that carries no value and a 0 forces one, so zero gives an empty text
    // with ###.## and 0 with ##0.##. The minus goes when all digits round away, as for -0.004.
    // Whole digits are not cut to the pattern's width: 12345 with #### is written in full. Ties
    // differ from Round: 2.5 formats as 3 but rounds to 2.
    const Case cases[] = {
            {"10.0", "###.##", "10"},
            {"0.5", "###.##", ".5"},
            {"0", "###.##", ""},
            {"12.345", "###.##", "12.35"},
            {"-12.345", "###.##", "-12.35"},
            {"12.344", "###.##", "12.34"},
            {"1234.5", "###.##", "1234.5"},
            {"-0.004", "###.##", ""},
            {"5", "##0.##", "5"},
            {"25.00", "##0.##", "25"},
            {"0.5", "##0.##", "0.5"},
            {"0", "##0.##", "0"},
            {"0.005", "##0.##", "0.01"},
            {"4", "####", "4"},
            {"2.5", "####", "3"},
            {"-2.5", "####", "-3"},
            {"0.4", "####", ""},
            {"12345", "####", "12345"},
            {"5.5", "###", "6"},
            {"0", "####################0.#####################", "0"},
            {"-12.50", "####################0.#####################", "-12.5"},
            {"0.0000000000000000000005", "####################0.#####################",
             "0.000000000000000000001"},
            {"0.0000000000000000000004", "####################0.#####################", "0"},
            {"-0.0000000000000000000004", "####################0.#####################", "0"},
            {"0.9999999999999999999999995", "####################0.#####################", "1"},
            {MAX_VALUE, "####################0.#####################", MAX_VALUE},
            {"1.5", "00.000", "01.500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " with " + c.pattern);
        EXPECT_EQ(D(c.value).Format(c.pattern), c.formatted);
    }
    // Grouping is not supported, and such a pattern is refused instead of being written without
    // its separators.
    EXPECT_THROW(D("1").Format("#,##0"), std::invalid_argument);
}

TEST(DecimalTest, ExactConstructionFromIntegersAndCoefficients) {
    // The magnitude of this value does not fit a signed 64-bit integer, so it cannot be reached by
    // negating in that type.
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<std::uint64_t>::max()).ToString(),
              "18446744073709551615");
    EXPECT_EQ(Decimal::FromCoefficient(220, 2).ToString(), "2.20");
    EXPECT_EQ(Decimal::FromCoefficient(-5, 28).ToString(), "-0.0000000000000000000000000005");
    // 28 is the largest scale; 29 is refused here, whereas parsed text with more decimals is
    // rounded.
    EXPECT_THROW(Decimal::FromCoefficient(1, 29), std::out_of_range);
    // The first argument holds the low 64 bits of the coefficient and the second the upper 32, so
    // all ones in both give the maximum.
    EXPECT_EQ(Decimal::FromParts(0xFFFFFFFFFFFFFFFF, 0xFFFFFFFF, 0, Decimal::Sign::Negative)
                      .ToString(),
              "-79228162514264337593543950335");
    // Zero drops a negative sign whatever its scale, so there is no negative zero to be printed or
    // compared.
    EXPECT_FALSE(Decimal::FromParts(0, 0, 3, Decimal::Sign::Negative).IsNegative());
}

}  // namespace
}  // namespace tankyard
