/*
 * Checks how a payout's ledger is turned into the text of the window. The ledger is filled in by
 * hand, so these tests cover wording, order and number formats and not how a payout is worked out.
 * Durations and moments are also tried alone, at the edges of their ranges.
 */
#include "ui/offline/OfflineLedgerText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/FakeClock.h"

namespace tankyard {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using Line = OfflineLedgerText::Line;

TEST(OfflineLedgerTextTest, EveryNumberOfTheLedgerHasItsLineInRowOrder) {
    const Timestamp now = Timestamp::FromTicks(engine::FakeClock::DEFAULT_START_TICKS);
    OfflineLedger ledger;
    ledger.now = now;
    ledger.leftAt = now - hours(5);
    ledger.timeAway = hours(5);
    ledger.offlineMaxTime = hours(1);
    ledger.paidTime = hours(1);
    ledger.cutOffTime = hours(4);
    ledger.baseProduction = BigNumber(10);
    ledger.production = BigNumber(20);
    // The amounts fit a production of 20: 20 x 4 x 600 s is 48000 and 20 x 1.5 x 90 s is 2700. The
    // lines show the length of a boost, not its amount, and number the rows by position: ids 2 and
    // 3 become Boost1 and Boost2.
    ledger.boosts = {{2, Decimal(4), minutes(10), BigNumber(48000)},
                     {3, Decimal::Parse("1.5"), seconds(90), BigNumber(2700)}};
    ledger.offlineProductionModifier = Decimal::Parse("0.1");
    ledger.earnings = BigNumber(11070);
    ledger.capFillsAt = now + hours(1);

    const std::vector<Line> expected = {
            {"TimeAway", "Time away", "5h"},
            {"TimeLimit", "Paid time limit", "1h"},
            {"CutOff", "Cut off by the limit", "4h"},
            {"BaseProduction", "Production", "$10 / sec"},
            {"Production", "With prestige", "$20 / sec"},
            {"Boost1", "Boost x4", "10m"},
            {"Boost2", "Boost x1.5", "1m 30s"},
            {"OfflineMultiplier", "Offline share", "x0.1"},
            {"Earnings", "Paid", "$11.07K"},
            {"CapFills", "Limit reached if you leave now", "2025-01-01 01:00 UTC"},
    };
    EXPECT_EQ(OfflineLedgerText::Lines(ledger), expected);
    // A line whose row is not among the names would have no place in the window, so each is looked
    // up.
    for (const Line& line : expected) {
        EXPECT_NE(std::find(OfflineLedgerText::ROW_NAMES().begin(),
                            OfflineLedgerText::ROW_NAMES().end(), line.row),
                  OfflineLedgerText::ROW_NAMES().end())
                << "the window has a row for " << line.row;
    }
}

// Negative spans read as zero, fractions of a second are dropped, and units that are zero are left
// out. Hours are not gathered into days, hence 26h.
TEST(OfflineLedgerTextTest, DurationsAndMoments) {
    const struct {
        Duration duration;
        const char* text;
    } durations[] = {
            {Duration::zero(), "0s"},
            {-seconds(5), "0s"},
            {std::chrono::milliseconds(900), "0s"},
            {seconds(90), "1m 30s"},
            {hours(26) + seconds(1), "26h 1s"},
    };
    for (const auto& [duration, text] : durations) {
        EXPECT_EQ(OfflineLedgerText::DurationText(duration), text) << text;
    }

    // Seconds are cut off, not rounded: one second before midnight reads 23:59, and the leap day's
    // 12:34:56 reads 12:34. A default Timestamp is the first moment of year 1.
    const struct {
        Timestamp moment;
        const char* text;
    } moments[] = {
            {Timestamp::FromTicks(engine::FakeClock::DEFAULT_START_TICKS), "2025-01-01 00:00 UTC"},
            {Timestamp::FromTicks(engine::FakeClock::DEFAULT_START_TICKS) - seconds(1),
             "2024-12-31 23:59 UTC"},
            {Timestamp::FromUnixTime(seconds(951'827'696)), "2000-02-29 12:34 UTC"},
            {Timestamp(), "0001-01-01 00:00 UTC"},
    };
    for (const auto& [moment, text] : moments) {
        EXPECT_EQ(OfflineLedgerText::MomentText(moment), text) << text;
    }
}

}  // namespace
}  // namespace tankyard
