/*
 * Checks line breaking at spaces, with a fixed character width in place of a font so that each
 * break can be worked out by counting. Each row gives lines of coloured pieces and a width, and
 * WrapLines must return exactly the expected lines, pieces and colours.
 */
#include "desktop/WordWrap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tankyard {

// Kept out of the unnamed namespace: GoogleTest finds it through the namespace of TextPiece, and
// that lookup does not see into an unnamed one.
void PrintTo(const TextPiece& piece, std::ostream* out) {
    *out << '"' << piece.text << "\"@" << piece.color;
}

namespace {

// The tests only compare these values, so it is enough that they differ.
constexpr std::uint32_t PLAIN = 1;
constexpr std::uint32_t GOLD = 2;

// Every character is 10 pixels wide.
float Measure(const std::string& text) {
    return 10.0f * static_cast<float>(text.size());
}

struct WrapCase {
    std::string name;
    std::vector<TextLine> lines;
    float width;
    std::vector<TextLine> expected;

    friend void PrintTo(const WrapCase& row, std::ostream* out) { *out << row.name; }
};

class WordWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WordWrap, BreaksAtSpacesToFitTheWidth) {
    const WrapCase& row = GetParam();
    EXPECT_EQ(WrapLines(row.lines, row.width, Measure), row.expected);
}

// At width 80, "Press OK" takes 8 * 10 = 80 and fits, while "to try again." would take 130 and is
// broken. At 90, "Pay $100" takes 80 and " now" would make it 120; the space at the break is
// dropped, the one inside the line stays. "Tank" needs 40 where 30 are free, yet its two colours
// stay on one line.
INSTANTIATE_TEST_SUITE_P(
        Lines, WordWrap,
        ::testing::Values(
                WrapCase{"LineThatFitsIsKept",
                         {{{"  Press OK ", PLAIN}}},
                         200,
                         {{{"  Press OK ", PLAIN}}}},
                WrapCase{"WordThatExactlyFillsTheLineStaysOnIt",
                         {{{"Press OK to try again.", PLAIN}}},
                         80,
                         {{{"Press OK", PLAIN}}, {{"to try", PLAIN}}, {{"again.", PLAIN}}}},
                WrapCase{"WordWiderThanTheLineKeepsALineOfItsOwn",
                         {{{"Unbreakable word", PLAIN}}},
                         50,
                         {{{"Unbreakable", PLAIN}}, {{"word", PLAIN}}}},
                WrapCase{"LinesOfTheTextAndEmptyOnesStay",
                         {{{"a b", PLAIN}}, {}, {{"c", PLAIN}}},
                         10,
                         {{{"a", PLAIN}}, {{"b", PLAIN}}, {}, {{"c", PLAIN}}}},
                WrapCase{"ColoursStayWithTheirWords",
                         {{{"Pay ", PLAIN}, {"$100", GOLD}, {" now", PLAIN}}},
                         90,
                         {{{"Pay ", PLAIN}, {"$100", GOLD}}, {{"now", PLAIN}}}},
                WrapCase{"WordOfTwoColoursIsNotSplit",
                         {{{"Ta", PLAIN}, {"nk", GOLD}, {" yard", PLAIN}}},
                         30,
                         {{{"Ta", PLAIN}, {"nk", GOLD}}, {{"yard", PLAIN}}}}),
        [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tankyard
