/*
 * Checks the logarithm and the text parser of arbitrary-size integers. Logarithms are compared
 * with std::log while the value fits a double, and with exponents known by construction beyond
 * that. Parsing is checked for accepted forms and for FormatError on the rest.
 */
#include "numbers/BigInteger.h"

#include "numbers/FormatError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tankyard {
namespace {

// GMP writes the power straight into the object, so it is exact at any exponent.
BigInteger PowerOfTwo(unsigned exponent) {
    BigInteger power;
    mpz_ui_pow_ui(power.get_mpz_t(), 2, exponent);
    return power;
}

TEST(BigIntegerTest, LogAgreesWithTheDoubleLogarithmAcrossTheSmallValueBoundary) {
    // The values sit around 2^31, 2^32 and 2^64, where a change of integer width could show. The
    // double conversion drops the low bits of the largest ones, an error far below the tolerance.
    const BigInteger values[] = {1,
                                 2,
                                 1000,
                                 2147483647,
                                 BigInteger(2147483648UL),
                                 BigInteger(4294967297UL),
                                 PowerOfTwo(64) - 1,
                                 PowerOfTwo(64),
                                 PowerOfTwo(64) + 1,
                                 PowerOfTwo(95) + 12345};
    for (const BigInteger& value : values) {
        SCOPED_TRACE(value.get_str());
        for (const double logBase : {2.0, 10.0, 1000.0}) {
            EXPECT_NEAR(BigIntegerLog(value, logBase), std::log(value.get_d()) / std::log(logBase),
                        1e-12);
        }
    }
}

TEST(BigIntegerTest, LogWorksBeyondTheDoubleRange) {
    // A double ends near 2^1024, so the value itself cannot be converted; the exponent is the
    // expected result.
    EXPECT_NEAR(BigIntegerLog(PowerOfTwo(100000), 2), 100000, 1e-7);
    BigInteger huge;
    mpz_ui_pow_ui(huge.get_mpz_t(), 1000, 700);
    EXPECT_NEAR(BigIntegerLog(huge, 1000.0), 700, 1e-9);
}

TEST(BigIntegerTest, LogOfZeroAndNegativeValuesAndDegenerateBases) {
    EXPECT_EQ(BigIntegerLog(0, 10), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(BigIntegerLog(-5, 10)));
    EXPECT_TRUE(std::isnan(BigIntegerLog(-PowerOfTwo(80), 10)));
    EXPECT_TRUE(std::isnan(BigIntegerLog(100, 1)));
    // log(1) is 0, and 0 divided by infinity is 0, not NaN.
    EXPECT_EQ(BigIntegerLog(1, std::numeric_limits<double>::infinity()), 0);
}

TEST(BigIntegerTest, ParseAcceptsBlanksAndOneSign) {
    // Leading zeros do not select octal: 0042 is 42, not 34.
    EXPECT_EQ(ParseBigInteger(" -0042 "), -42);
    EXPECT_EQ(ParseBigInteger("+7"), 7);
    EXPECT_EQ(ParseBigInteger("123456789012345678901234567890").get_str(),
              "123456789012345678901234567890");
    for (const char* text : {"", " ", "-", "+-1", "1.5", "1 2", "- 1", "0x10"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseBigInteger(text), FormatError);
    }
}

}  // namespace
}  // namespace tankyard
