/*
 * Pins down a point in time stored as a tick count plus a kind. Arithmetic carries the kind along
 * while comparison looks at ticks alone, and conversion from Unix time shifts the zero point and
 * yields UTC. Each way of making a timestamp tested here must reject a result outside 0 to
 * MAX_TICKS.
 */
#include "numbers/Timestamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace tankyard {
namespace {

using namespace std::chrono_literals;

TEST(TimestampTest, ArithmeticKeepsTheKindAndComparisonIgnoresIt) {
    const Timestamp start = Timestamp::FromTicks(1000, TimestampKind::Local);
    const Timestamp later = start + 2s;
    // A tick is 100 nanoseconds, so 2 s adds 2 * 10^7 ticks.
    EXPECT_EQ(later.Ticks(), 1000 + 20000000);
    EXPECT_EQ(later.Kind(), TimestampKind::Local);
    EXPECT_EQ(later - start, Duration(2s));
    EXPECT_EQ((later - 2s).Ticks(), 1000);
    EXPECT_EQ(start, Timestamp::FromTicks(1000, TimestampKind::Utc));
    EXPECT_LT(start, later);
    EXPECT_EQ(Timestamp().Ticks(), 0);
}

TEST(TimestampTest, UnixTimeCountsFromTheEpoch) {
    EXPECT_EQ(Timestamp::FromUnixTime(Duration(0)).Ticks(), 621355968000000000);
    const Timestamp moment = Timestamp::FromUnixTime(std::chrono::seconds(1798000000));
    EXPECT_EQ(moment.ToUnixTime(), std::chrono::seconds(1798000000));
    EXPECT_EQ(moment.Kind(), TimestampKind::Utc);
}

TEST(TimestampTest, TicksOutsideYearsOneTo9999AreRejected) {
    EXPECT_THROW(Timestamp::FromTicks(-1), std::out_of_range);
    EXPECT_THROW(Timestamp::FromTicks(Timestamp::MAX_TICKS + 1), std::out_of_range);
    EXPECT_THROW(Timestamp() - 1s, std::out_of_range);
    EXPECT_THROW(Timestamp::FromTicks(Timestamp::MAX_TICKS) + Duration(1), std::out_of_range);
    // The plain sum 5 + INT64_MAX does not fit in 64 bits, so the range has to be checked without
    // relying on a wrapped result.
    EXPECT_THROW(Timestamp::FromTicks(5) + Duration(INT64_MAX), std::out_of_range);
    EXPECT_EQ((Timestamp::FromTicks(Timestamp::MAX_TICKS) - Duration(Timestamp::MAX_TICKS)).Ticks(),
              0);
    EXPECT_THROW(Timestamp::FromUnixTime(Duration(INT64_MAX)), std::out_of_range);
    EXPECT_THROW(Timestamp::FromUnixTime(Duration(INT64_MIN)), std::out_of_range);
}

}  // namespace
}  // namespace tankyard
