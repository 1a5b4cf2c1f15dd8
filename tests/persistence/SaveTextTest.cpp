/*
 * Exercises the SaveText readers on three points: how much of a bad value an error message quotes,
 * where amounts stop being readable, and which signs an integer may carry. Failures come as
 * exceptions, and their type matters: std::out_of_range for an amount that is too large,
 * FormatError for malformed integer text. FailureOf turns a throwing read into its message so that
 * the wording can be compared.
 */
#include "persistence/SaveText.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "numbers/FormatError.h"

namespace tankyard {
namespace {

constexpr std::size_t TEN_MEGABYTES = 10 * 1024 * 1024;

// Runs the reader on the text and returns the message it fails with.
std::string FailureOf(const std::function<void(std::string_view)>& reader, std::string_view text) {
    // A reader that accepts the text is recorded as a failure, and the empty string returned then
    // lets the caller carry on with its next case.
    try {
        reader(text);
    } catch (const std::exception& error) {
        // The return type is std::string, so the text is copied before the exception is destroyed.
        return error.what();
    }
    ADD_FAILURE() << "read";
    return {};
}

TEST(SaveTextTest, EveryReaderQuotesOnlyTheStartOfALongValue) {
    struct Case {
        const char* reader;
        std::function<void(std::string_view)> read;
        char filler;
    };
    // Each filler, repeated ten million times and more, must make its reader throw: nines overflow
    // the number types, and a run of T is no bool. CheckRange parses nothing, so it is made to
    // fail by passing false.
    const Case cases[] = {
            {"int", [](std::string_view t) { (void)SaveText::ParseInt(t); }, '9'},
            {"64-bit int", [](std::string_view t) { (void)SaveText::ParseInt64(t); }, 'x'},
            {"unsigned", [](std::string_view t) { (void)SaveText::ParseUnsigned(t); }, '9'},
            {"byte", [](std::string_view t) { (void)SaveText::ParseByte(t); }, '9'},
            {"bool", [](std::string_view t) { (void)SaveText::ParseBool(t); }, 'T'},
            {"decimal", [](std::string_view t) { (void)SaveText::ParseDecimal(t); }, '1'},
            {"time", [](std::string_view t) { (void)SaveText::ParseTime(t); }, '9'},
            {"count", [](std::string_view t) { (void)SaveText::ParseCount(t); }, '9'},
            {"int list", [](std::string_view t) { (void)SaveText::ParseIntList(t); }, '9'},
            {"amount", [](std::string_view t) { (void)SaveText::ParseAmount(t); }, '9'},
            {"suffixed amount", [](std::string_view t) { (void)SaveText::ParseSuffixedAmount(t); },
             '9'},
            {"range", [](std::string_view t) { SaveText::CheckRange(false, t, "never"); }, '9'},
    };
    // TEN_MEGABYTES is 10485760, so the expected ending is "… (10485760 characters)".
    const std::string quoted = "… (" + std::to_string(TEN_MEGABYTES) + " characters)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        const std::string message = FailureOf(c.read, std::string(TEN_MEGABYTES, c.filler));
        // The search below would also match a quote longer than 40 characters; this bound keeps
        // the message short. The substr calls keep a huge message out of the test log.
        EXPECT_LT(message.size(), 200u) << message.substr(0, 200);
        EXPECT_NE(message.find(std::string(40, c.filler) + quoted), std::string::npos)
                << message.substr(0, 200);
    }
}

// The display shows amounts below 1000ZZ, 10^2043: no play comes near it, so a saved amount of
// that size or more is damaged, whichever form it is written in.
TEST(SaveTextTest, AmountsAreReadUpToTheLargestTheDisplayShows) {
    // A 1 and 2043 zeros, which is 10^2043 and the first amount refused. 2043 nines are one less
    // and still read, even with ".99" added.
    const std::string limit = "1" + std::string(2043, '0');
    struct Case {
        std::string text;
        bool suffixed;
        bool reads;
    };
    // ZZ stands for 10^2040, so "1000ZZ" equals the limit while "999.99ZZ" lies just under it. The
    // suffixed reader takes plain digits as well and must stop at the same size; the negative row
    // shows that the limit applies to magnitude.
    const Case cases[] = {
            {std::string(2043, '9') + ".99", false, true},
            {limit, false, false},
            {"-" + limit, false, false},
            {"999.99ZZ", true, true},
            {std::string(2043, '9'), true, true},
            {"1000ZZ", true, false},
            {limit, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 50) + (c.suffixed ? " suffixed" : " plain"));
        const auto read = [&c] {
            return c.suffixed ? SaveText::ParseSuffixedAmount(c.text)
                              : SaveText::ParseAmount(c.text);
        };
        if (c.reads) {
            EXPECT_NO_THROW(read());
        } else {
            EXPECT_THROW(read(), std::out_of_range);
        }
    }
    EXPECT_EQ(
            FailureOf([](std::string_view t) { (void)SaveText::ParseSuffixedAmount(t); }, "1000ZZ"),
            "1000ZZ is out of range: an amount stays below 1000ZZ, the first the display "
            "cannot show.");
}

struct IntText {
    const char* text;
    int value;
};

TEST(SaveTextTest, ReadsAnIntWithBlanksAndOneSign) {
    // Blanks here include tab and newline, "-0" gives 0, and 2147483647 is the largest 32-bit int,
    // which must not be taken for an overflow.
    for (const IntText& row : {IntText{"7", 7}, IntText{" +7 ", 7}, IntText{"-7", -7},
                               IntText{"\t-0\n", 0}, IntText{"+2147483647", 2147483647}}) {
        EXPECT_EQ(SaveText::ParseInt(row.text), row.value) << row.text;
    }
}

// A "+" followed by a "-" once read as a negative number, so a damaged count or time loaded.
TEST(SaveTextTest, RefusesASignAfterThePlus) {
    // Dropping the plus and giving the rest to a parser that accepts a minus would turn "+-5" into
    // -5. A lone "+" has no digits at all.
    for (const char* text : {"+-5", " +-0", "+-2147483648", "++5", "+", "-+5"}) {
        EXPECT_THROW((void)SaveText::ParseInt(text), FormatError) << text;
        EXPECT_THROW((void)SaveText::ParseInt64(text), FormatError) << text;
    }
}

}  // namespace
}  // namespace tankyard
