/*
 * Exercises the text helpers for large amounts and durations. An amount is scaled by a power of a
 * thousand, cut to two decimals and given a letter suffix; reading multiplies the suffix back in,
 * so a round trip loses just the digits that were not shown. Tables of literal cases pin each
 * direction, and one test chains the two. The rest covers splitting a duration into units and
 * choosing between two times.
 */
#include "numbers/MathUtils.h"

#include "numbers/FormatError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace tankyard {
namespace {

using namespace std::chrono_literals;

BigNumber Amount(const char* text) {
    return BigNumber::Parse(text);
}

// The power is an exact integer, so amounts far beyond the range of a double, such as 10^2060, are
// not rounded.
BigNumber PowerOfTen(unsigned exponent) {
    BigInteger power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return BigNumber(power);
}

// Four single letters come before the pairs AA to ZZ, which makes 4 + 26 * 26 = 680 entries and
// 679 the last index. Index i stands for 10^(3 * (i + 1)), so AA is 10^15 and ZZ is 10^2040.
TEST(MathUtilsTest, PrefixesRunFromKToZZ) {
    const auto& prefixes = MathUtils::PREFIXES();
    EXPECT_EQ(prefixes[0], "K");
    EXPECT_EQ(prefixes[3], "T");
    EXPECT_EQ(prefixes[4], "AA");
    EXPECT_EQ(prefixes[5], "AB");
    EXPECT_EQ(prefixes[29], "AZ");
    EXPECT_EQ(prefixes[30], "BA");
    EXPECT_EQ(prefixes[679], "ZZ");
}

TEST(MathUtilsTest, PrefixBigNumberTruncatesTheScaledAmountToTwoDecimals) {
    struct Case {
        BigNumber amount;
        const char* shown;
    };
    // The next suffix starts before a full thousand: 966.04 stays plain, while 966.06 is 0.96606
    // thousand, cut to 0.96K. After ZZ the number in front grows instead, as 10^2060 / 10^2040 =
    // 10^20 shows. Cutting goes towards zero, so -0.005 becomes a plain 0.
    const Case cases[] = {
            {Amount("0"), "0"},
            {Amount("12.345"), "12.34"},
            {Amount("0.5"), "0.5"},
            {Amount("965"), "965"},
            {Amount("966.04"), "966.04"},
            {Amount("966.06"), "0.96K"},
            {Amount("999"), "0.99K"},
            {Amount("1000"), "1K"},
            {Amount("1234"), "1.23K"},
            {Amount("999999"), "0.99M"},
            {Amount("1500000"), "1.5M"},
            {Amount("123456789"), "123.45M"},
            {PowerOfTen(15), "1AA"},
            {PowerOfTen(18), "1AB"},
            {PowerOfTen(90), "1AZ"},
            {PowerOfTen(93), "1BA"},
            {PowerOfTen(2040), "1ZZ"},
            {PowerOfTen(2043), "1000ZZ"},
            {PowerOfTen(2060) + Amount("0.5"), "100000000000000000000ZZ"},
            {PowerOfTen(2060) * Amount("1.2345"), "123450000000000000000ZZ"},
            {Amount("-1500"), "-1.5K"},
            {Amount("-0.5"), "-0.5"},
            {Amount("-0.005"), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(MathUtils::PrefixBigNumber(c.amount), c.shown);
    }
}

TEST(MathUtilsTest, DisplayLimitIsTheFirstAmountWithFourDigitsBeforeTheLastSuffix) {
    const BigNumber& limit = MathUtils::DISPLAY_LIMIT();
    // Value() holds the amount times 10^19, hence 19 zeros on top of the 2043 of the limit itself.
    EXPECT_EQ(limit.Value(), BigInteger("1" + std::string(2043 + 19, '0')));
    EXPECT_EQ(MathUtils::PrefixBigNumber(limit - BigNumber::Parse("0.01")), "999.99ZZ");
    EXPECT_EQ(MathUtils::PrefixBigNumber(limit), "1000ZZ");
}

TEST(MathUtilsTest, DePrefixBigNumberReadsPlainAndSuffixedText) {
    struct Case {
        const char* text;
        BigNumber amount;
    };
    // AT has index 4 + 19 = 23, so it multiplies by 10^(3 * 24) = 10^72.
    const Case cases[] = {
            {"15M", BigNumber(15000000)},
            {"1.5T", BigNumber(1500000000000)},
            {"1.23K", BigNumber(1230)},
            {"12", BigNumber(12)},
            {"0.99M", BigNumber(990000)},
            {"-2.5K", BigNumber(-2500)},
            {"2AT", BigNumber(2) * PowerOfTen(72)},
            {"1ZZ", PowerOfTen(2040)},
            {"7.25", Amount("7.25")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MathUtils::DePrefixBigNumber(c.text), c.amount);
        EXPECT_EQ(BigNumber(std::string_view(c.text)), c.amount);
    }
    // A suffix is upper case, follows the digits and cannot stand alone; empty text is an error,
    // not zero.
    for (const char* text : {"K", "1.5k", "M1", "1.5-K", ""}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(MathUtils::DePrefixBigNumber(text), FormatError);
    }
}

TEST(MathUtilsTest, DisplayReadsBackTruncatedToTheShownDigits) {
    for (const char* text : {"1234567", "999", "5", "123456789012345678901234567890"}) {
        SCOPED_TRACE(text);
        const BigNumber amount = Amount(text);
        const BigNumber readBack = MathUtils::DePrefixBigNumber(MathUtils::PrefixBigNumber(amount));
        EXPECT_LE(readBack, amount);
        // The shown text must be stable: 999 shows as 0.99K, which reads back as 990, and 990
        // shows as 0.99K again.
        EXPECT_EQ(MathUtils::PrefixBigNumber(readBack), MathUtils::PrefixBigNumber(amount));
    }
    EXPECT_EQ(MathUtils::DePrefixBigNumber(MathUtils::PrefixBigNumber(Amount("1234567"))),
              BigNumber(1230000));
}

TEST(MathUtilsTest, FormatTimeShowsWholeHoursMinutesAndSeconds) {
    struct Case {
        Duration time;
        const char* shortNames;
        const char* fullNames;
    };
    // Hours are not folded into days, zero parts are left out and fractions of a second are
    // dropped. Less than one second, negative times included, gives empty text.
    const Case cases[] = {
            {1h + 30min + 5s, "1h 30m 5s", "1 hours 30 minutes 5 seconds"},
            {2h, "2h", "2 hours"},
            {90s, "1m 30s", "1 minutes 30 seconds"},
            {36h, "36h", "36 hours"},
            {1h + 5s, "1h 5s", "1 hours 5 seconds"},
            {59900ms, "59s", "59 seconds"},
            {500ms, "", ""},
            {0s, "", ""},
            {-90s, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortNames);
        EXPECT_EQ(MathUtils::FormatTime(c.time, TimeUnitNames::Short), c.shortNames);
        EXPECT_EQ(MathUtils::FormatTime(c.time, TimeUnitNames::Full), c.fullNames);
    }
}

TEST(MathUtilsTest, MinAndMaxTimeReturnTheSecondOnATie) {
    EXPECT_EQ(MathUtils::MinTime(Duration(1s), Duration(2s)), 1s);
    EXPECT_EQ(MathUtils::MaxTime(Duration(1s), Duration(2s)), 2s);
    // These two compare equal, so the kind alone tells which argument came back.
    const Timestamp utc = Timestamp::FromTicks(100, TimestampKind::Utc);
    const Timestamp local = Timestamp::FromTicks(100, TimestampKind::Local);
    EXPECT_EQ(MathUtils::MinTime(utc, local).Kind(), TimestampKind::Local);
    EXPECT_EQ(MathUtils::MaxTime(utc, local).Kind(), TimestampKind::Local);
    EXPECT_EQ(MathUtils::MinTime(Timestamp::FromTicks(5), utc).Ticks(), 5);
    EXPECT_EQ(MathUtils::MaxTime(Timestamp::FromTicks(5), utc).Ticks(), 100);
}

}  // namespace
}  // namespace tankyard
