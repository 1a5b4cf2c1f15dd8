/*
 * Checks how ClockStart::ParseTicks turns the text of --clock into UTC ticks of 100 nanoseconds,
 * counted from the start of year 1. One table pairs accepted texts with their exact ticks, the
 * other lists texts that must throw std::invalid_argument. Each row runs as a test of its own, so
 * one failing row does not hide the rest.
 */
#include "app/ClockStart.h"

#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>
#include <string>

namespace tankyard {
namespace {

struct ValidCase {
    std::string text;
    std::int64_t ticks;

    // GoogleTest finds this by argument lookup and prints the text of a failing row instead of the
    // bytes of the struct.
    friend void PrintTo(const ValidCase& row, std::ostream* out) { *out << row.text; }
};

class ClockStartValid : public testing::TestWithParam<ValidCase> {};

TEST_P(ClockStartValid, ReadsUtcTicks) {
    EXPECT_EQ(ClockStart::ParseTicks(GetParam().text), GetParam().ticks);
}

// The rows can be checked against each other: +02:00 takes two hours, 72000000000 ticks, off
// 638764146150000000 and leaves 638764074150000000, while the fraction ",5" adds 5000000.
INSTANTIATE_TEST_SUITE_P(
        Texts, ClockStartValid,
        testing::Values(
                ValidCase{"0", 0}, ValidCase{"638764146150000000", 638764146150000000},
                ValidCase{"0001-01-01", 0},
                ValidCase{"1970-01-01T00:00:00Z", engine::Clock::UNIX_EPOCH_TICKS},
                ValidCase{"2000-02-29T12:00", 630874224000000000},
                ValidCase{"2025-03-01T08:30:15Z", 638764146150000000},
                ValidCase{"2025-03-01 08:30:15", 638764146150000000},
                ValidCase{"2025-03-01t08:30:15z", 638764146150000000},
                // A zone east of UTC is subtracted, and may carry the time into the previous year.
                ValidCase{"2025-03-01T08:30:15+02:00", 638764074150000000},
                ValidCase{"2025-01-01T00:00:00+0200", 638712792000000000},
                ValidCase{"2024-12-31T20:00:00-02:00", 638712792000000000},
                ValidCase{"2025-03-01T08:30:15.1234567Z", 638764146151234567},
                ValidCase{"2025-03-01T08:30:15,5", 638764146155000000},
                // Digits beyond the tick resolution are cut off, not rounded.
                ValidCase{"2025-03-01T08:30:15.123456789Z", 638764146151234567},
                ValidCase{"9999-12-31T23:59:59Z", 3155378975990000000}));

class ClockStartInvalid : public testing::TestWithParam<std::string> {};

TEST_P(ClockStartInvalid, IsRejectedWithTheTextInTheMessage) {
    try {
        (void)ClockStart::ParseTicks(GetParam());
        // FAIL returns from the test, so accepted text ends here. An exception of another type
        // passes the catch and fails the test too.
        FAIL() << "accepted " << GetParam();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("--clock \"" + GetParam() + "\""),
                  std::string::npos);
    }
}

// Several rows sit just past a limit: 1900 is no leap year though 2000 is, and 00:30 on the first
// day at +01:00 lands thirty minutes before tick 0.
INSTANTIATE_TEST_SUITE_P(Texts, ClockStartInvalid,
                         testing::Values("", "yesterday", "-5", "99999999999999999999",
                                         "2023-02-29", "1900-02-29", "2024-13-01", "2024-04-31",
                                         "0000-01-01", "2024-1-01", "2024/01/01", "2024-01-01T",
                                         "2024-01-01T24:00", "2024-01-01T10:60",
                                         "2024-01-01T10:00:60", "2024-01-01T10:00:00.",
                                         "2024-01-01T10:00+25:00", "2024-01-01T10:00:00Z junk",
                                         "0001-01-01T00:30+01:00"));

}  // namespace
}  // namespace tankyard
