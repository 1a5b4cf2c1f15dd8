/*
 * Checks what a returning player is paid for time away. The tests leave the world's clock alone
 * and place the last time in game relative to it, so the time away is the gap between the two. The
 * payout adds up a share for each boost and a share for the unboosted time, then takes the offline
 * modifier of the sum. It is checked as a plain amount, as log lines and as a ledger, which have
 * to agree on the numbers. The fixture builds a new world for each test, so boosts and log entries
 * do not carry over between tests.
 */
#include "economy/OfflineEarningsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "economy/EconomyWorld.h"

namespace tankyard {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using testing::Amount;
using testing::EconomyWorld;

constexpr int TRANSMISSION = 1;  // Tiger, production 1 per stage

// A boost to set before a payout is computed. A negative lapse time puts its end before the moment
// the player left.
struct TimedBoost {
    unsigned id;
    int multiplier;
    // When it lapses, counted from the moment the player left.
    Duration lapsesAfterLeaving;
};

// Base production 10 per second at prestige x2, the default modifier 0.1 and a one-hour cap.
class OfflineEarningsTest : public ::testing::Test {
protected:
    // Entry 0 holds the prestige multiplier and gets no expiration, so the x2 covers the whole
    // time away and turns a base of 10 into a production of 20 per second.
    OfflineEarningsTest() {
        world.TigerPart(TRANSMISSION).SetStage(9);
        world.boosts->SetBoost(0, 2, std::nullopt, std::nullopt);
    }

    // Sets the boosts and the last time in game, then computes the payout. Boosts set by an
    // earlier call stay in the world, so a test that calls this repeatedly has to remove them
    // itself. A negative time away puts the leaving moment in the future.
    BigNumber EarningsAfter(Duration away, const std::vector<TimedBoost>& boosts = {}) {
        const Timestamp left = world.Now() - away;
        for (const TimedBoost& boost : boosts) {
            world.boosts->SetBoost(boost.id, boost.multiplier, std::nullopt,
                                   left + boost.lapsesAfterLeaving);
        }
        world.offline->SetLastTimeInGame(left);
        return world.offline->CalculateOfflineEarnings();
    }

    std::vector<std::string> InfoLines() {
        std::vector<std::string> lines;
        for (const auto& entry : world.headless.GetLogSink().Entries()) {
            if (entry.level == engine::LogLevel::Info) {
                lines.push_back(entry.message);
            }
        }
        return lines;
    }

    EconomyWorld world;
};

// With 20 per second and the modifier 0.1, 30 minutes pay 1800 * 20 * 0.1 = 3600. For the two
// boosts, x4 over 600 s gives 48000, x6 over 1200 s gives 144000, and the 600 s beyond the longer
// one give 12000; the sum 204000 pays 20400. A x4 lasting two hours counts for the capped 3600 s,
// which makes 288000 and pays 28800. Of 59.9 s, 59 count, which pays 118.
TEST_F(OfflineEarningsTest, WorkedExamples) {
    struct Case {
        const char* name;
        Duration away;
        std::vector<TimedBoost> boosts;
        const char* earnings;
    };
    const std::vector<Case> cases = {
            {"no boosts, 30 minutes", minutes(30), {}, "3600"},
            {"capped at the one-hour limit", hours(5), {}, "7200"},
            {"a x4 that lapsed 10 minutes in", minutes(30), {{2, 4, minutes(10)}}, "7200"},
            {"boosts add up and only the longest is subtracted",
             minutes(30),
             {{2, 4, minutes(10)}, {3, 6, minutes(20)}},
             "20400"},
            {"a boost lapsed before leaving adds nothing",
             minutes(30),
             {{2, 4, -minutes(1)}},
             "3600"},
            {"a boost counts only up to the cap", hours(5), {{2, 4, hours(2)}}, "28800"},
            {"whole seconds only", milliseconds(59900), {}, "118"},
    };
    for (const Case& c : cases) {
        // The cases share one world, so the boosts of the case before have to go first. The
        // prestige entry 0 stays.
        world.boosts->RemoveBoost(2);
        world.boosts->RemoveBoost(3);
        EXPECT_EQ(EarningsAfter(c.away, c.boosts), Amount(c.earnings)) << c.name;
    }
}

TEST_F(OfflineEarningsTest, LogsEveryStep) {
    // The comparison below is exact, so Info entries written before the payout must not be in the
    // sink.
    world.headless.GetLogSink().Clear();
    EarningsAfter(minutes(30), {{2, 4, minutes(10)}});
    const std::string prefix = "OfflineEarningsManager :: ";
    const std::vector<std::string> expected = {
            prefix + "Production = 10",
            prefix + "Boosted offline earnings = Production(20) * Boost Multiplier(4) * Boost "
                     "Duration(600) = 48000",
            prefix + "Non Boosted offline earnings = Production(20) * (Offline max time(3600) - "
                     "Boost Duration(600)) = 60000",
            prefix + "Summed offline earnings = Boosted offline earnings(48000) + Non Boosted "
                     "offline earnings(24000) = 72000",
            prefix + "Offline earnings = Summed offline earnings(72000) * Offline production "
                     "modifier(0.1) = 7200",
            prefix + "Result = 7200",
    };
    EXPECT_EQ(InfoLines(), expected);
}

TEST_F(OfflineEarningsTest, NothingIsPaidWithoutALastTimeInGame) {
    EXPECT_EQ(world.offline->CalculateOfflineEarnings(), BigNumber::ZERO());
}

// Three hours of negative time away put the last time in game three hours after now. The sink is
// not cleared here, so the last check also requires that setting up the world logged nothing at
// Info level.
TEST_F(OfflineEarningsTest, ClockSetBackPaysNothingAndSaysSo) {
    EXPECT_EQ(EarningsAfter(-hours(3)), BigNumber::ZERO());
    EXPECT_TRUE(world.headless.GetLogSink().Contains(engine::LogLevel::Warning,
                                                     "OfflineEarningsManager :: The device clock"));
    EXPECT_TRUE(InfoLines().empty()) << "no payout is computed";
}

// The ledger holds every number the log lines above are written from, and the ones around them
// that the window shows: the whole time away, the part the limit cut off and when the limit
// fills for a player who leaves now.
TEST_F(OfflineEarningsTest, LedgerHoldsTheNumbersOfThePayout) {
    const Timestamp left = world.Now() - hours(5);
    world.boosts->SetBoost(2, 4, std::nullopt, left + minutes(10));
    world.offline->SetLastTimeInGame(left);
    const OfflineLedger ledger = world.offline->CalculateOfflineLedger();

    EXPECT_EQ(ledger.leftAt, left);
    EXPECT_EQ(ledger.now, world.Now());
    EXPECT_EQ(ledger.timeAway, hours(5));
    EXPECT_EQ(ledger.offlineMaxTime, hours(1));
    EXPECT_EQ(ledger.paidTime, hours(1));
    EXPECT_EQ(ledger.cutOffTime, hours(4));
    EXPECT_EQ(ledger.baseProduction, Amount("10"));
    EXPECT_EQ(ledger.production, Amount("20"));
    // The prestige x2 is not listed as a boost; it is already in the step from base production 10
    // to production 20.
    ASSERT_EQ(ledger.boosts.size(), 1u);
    EXPECT_EQ(ledger.boosts[0].id, 2u);
    EXPECT_EQ(ledger.boosts[0].multiplier, Decimal(4));
    EXPECT_EQ(ledger.boosts[0].covered, minutes(10));
    // Amounts in the ledger are before the modifier until the last step: 20 * 4 * 600 = 48000
    // boosted, 20 * 3000 = 60000 unboosted, 108000 together and 10800 paid.
    EXPECT_EQ(ledger.boosts[0].earnings, Amount("48000"));
    EXPECT_EQ(ledger.unboostedTime, minutes(50));
    EXPECT_EQ(ledger.boostedEarnings, Amount("48000"));
    EXPECT_EQ(ledger.unboostedEarnings, Amount("60000"));
    EXPECT_EQ(ledger.summedEarnings, Amount("108000"));
    EXPECT_EQ(ledger.offlineProductionModifier, Decimal::Parse("0.1"));
    EXPECT_EQ(ledger.earnings, Amount("10800"));
    // Computing the payout again gives the same amount, so reading the ledger first does not use
    // anything up.
    EXPECT_EQ(ledger.earnings, world.offline->CalculateOfflineEarnings());
    // Counted from now and not from the time the player left, where the limit was reached four
    // hours ago.
    EXPECT_EQ(ledger.capFillsAt, world.Now() + hours(1));
}

TEST_F(OfflineEarningsTest, LedgerOfAClockSetBackHasNoTimeAwayAndPaysNothing) {
    world.offline->SetLastTimeInGame(world.Now() + hours(3));
    const OfflineLedger ledger = world.offline->CalculateOfflineLedger();
    EXPECT_EQ(ledger.timeAway, Duration::zero());
    EXPECT_EQ(ledger.paidTime, Duration::zero());
    EXPECT_TRUE(ledger.boosts.empty());
    EXPECT_EQ(ledger.earnings, BigNumber::ZERO());
}

// OFFLINE_MAX_TIME only has to be a duration that is not negative; one of thousands of years
// pays the whole time away, and the limit fills at the last moment a time can name.
TEST_F(OfflineEarningsTest, ALimitBeyondTheLastMomentPaysTheWholeTimeAway) {
    // Adding this limit to the current time would overflow, so the moment it fills has to be held
    // at the largest tick count. The five hours are paid in full: 18000 s * 20 * 0.1 = 36000.
    world.offline->SetOfflineMaxTime(Duration(std::numeric_limits<std::int64_t>::max()));
    world.offline->SetLastTimeInGame(world.Now() - hours(5));
    const OfflineLedger ledger = world.offline->CalculateOfflineLedger();
    EXPECT_EQ(ledger.paidTime, hours(5));
    EXPECT_EQ(ledger.earnings, Amount("36000"));
    EXPECT_EQ(ledger.capFillsAt, Timestamp::FromTicks(Timestamp::MAX_TICKS));
}

}  // namespace
}  // namespace tankyard
