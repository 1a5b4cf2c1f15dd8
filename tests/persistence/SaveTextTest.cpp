#include "persistence/SaveText.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/FormatError.h"

namespace tankyard {
namespace {

struct IntText {
    const char* text;
    int value;
};

TEST(SaveText, ReadsAnIntWithBlanksAndOneSign) {
    for (const IntText& row : {IntText{"7", 7}, IntText{" +7 ", 7}, IntText{"-7", -7},
                               IntText{"\t-0\n", 0}, IntText{"+2147483647", 2147483647}}) {
        EXPECT_EQ(SaveText::ParseInt(row.text), row.value) << row.text;
    }
}

// A "+" followed by a "-" once read as a negative number, so a damaged count or time loaded.
TEST(SaveText, RefusesASignAfterThePlus) {
    for (const char* text : {"+-5", " +-0", "+-2147483648", "++5", "+", "-+5"}) {
        EXPECT_THROW((void)SaveText::ParseInt(text), FormatError) << text;
        EXPECT_THROW((void)SaveText::ParseInt64(text), FormatError) << text;
    }
}

}  // namespace
}  // namespace tankyard
