/*
 * Checks that ScientificAmount reads plain and exponent notation into exact BigNumber values and
 * throws on malformed text.
 */
#include "design/ScientificAmount.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "numbers/BigInteger.h"

namespace tankyard {
namespace {

TEST(ScientificAmount, ReadsExactAmounts) {
    struct Case {
        const char* text;
        BigNumber expected;
    };
    const Case cases[] = {
            {"500", BigNumber(500)},
            {"5e4", BigNumber(50000)},
            {"1.5e4", BigNumber(15000)},
            // Beyond what a double holds exactly.
            {"1.5e30", BigNumber(BigInteger("1500000000000000000000000000000"))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScientificAmount(c.text), c.expected) << c.text;
}

TEST(ScientificAmount, RejectsMalformedText) {
    // Digits are needed on both sides of the e, nothing may follow the exponent, and a negative
    // exponent is refused even though 1.5e-2 is a proper number.
    for (const char* text : {"", "e4", "1.5e", "1.5e-2", "1.5e4x"}) {
        EXPECT_ANY_THROW(ScientificAmount(text)) << text;
    }
}

}  // namespace
}  // namespace tankyard
