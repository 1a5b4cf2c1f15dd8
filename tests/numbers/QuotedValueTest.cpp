/*
 * Checks that a value of up to 40 characters is quoted whole and a longer one by its first 40 and
 * its full length.
 */
#include "numbers/QuotedValue.h"

#include <gtest/gtest.h>

#include <string>

namespace tankyard {
namespace {

TEST(QuotedValueTest, QuotesAShortValueWholeAndALongOneByItsStartAndLength) {
    // Forty is the boundary: one more character starts the cut, and the count given is that of the
    // whole value, 41.
    const std::string forty(40, '7');
    struct Case {
        std::string value;
        std::string quoted;
    };
    const Case cases[] = {
            {"", ""},
            {"12a", "12a"},
            {forty, forty},
            {forty + "8", forty + "… (41 characters)"},
            {std::string(10485760, '7'), forty + "… (10485760 characters)"},
            // Two-byte characters count once, and the cut falls between two of them.
            {std::string(39, 'a') + "éé", std::string(39, 'a') + "é… (41 characters)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quoted);
        EXPECT_EQ(QuotedValue(c.value), c.quoted);
    }
}

}  // namespace
}  // namespace tankyard
