/*
 * Covers two small lookups: replacing the last match of a pattern in a text, and finding an
 * element of a list by its identity instead of its value.
 */
#include "numbers/ReadOnlyListUtils.h"
#include "numbers/StringUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tankyard {
namespace {

TEST(StringUtilsTest, ReplaceLastOccurrenceReplacesOnlyTheLastOne) {
    EXPECT_EQ(StringUtils::ReplaceLastOccurrence("buy_cash_X", "X", "100"), "buy_cash_100");
    EXPECT_EQ(StringUtils::ReplaceLastOccurrence("X_X", "X", "7"), "X_7");
    // Matching is case-sensitive: the small x stays and the final X is replaced.
    EXPECT_EQ(StringUtils::ReplaceLastOccurrence("use_boost_xX", "X", "4"), "use_boost_x4");
    EXPECT_EQ(StringUtils::ReplaceLastOccurrence("no pattern", "X", "1"), "no pattern");
}

TEST(ReadOnlyListUtilsTest, IndexOfRefFindsTheVeryElementNotAnEqualOne) {
    const std::vector<std::string> prices = {"100", "200", "100"};
    // Same text at another address, so a search by value would wrongly return 0 here instead of
    // -1.
    const std::string equalButDistinct = "100";
    EXPECT_EQ(ReadOnlyListUtils::IndexOfRef(prices, prices[2]), 2);
    EXPECT_EQ(ReadOnlyListUtils::IndexOfRef(prices, &prices[0]), 0);
    EXPECT_EQ(ReadOnlyListUtils::IndexOfRef(prices, equalButDistinct), -1);
    EXPECT_EQ(ReadOnlyListUtils::IndexOfRef(prices, static_cast<const std::string*>(nullptr)), -1);
    // Both elements are equal, so index 1 can come only from comparing addresses.
    const std::array<int, 2> levels = {1, 1};
    EXPECT_EQ(ReadOnlyListUtils::IndexOfRef(levels, levels[1]), 1);
}

}  // namespace
}  // namespace tankyard
