/*
 * Checks how production boosts are started, extended, lapsed and combined. The controller keeps
 * one entry per id: entry 0 is the prestige multiplier without an end, and the others run until an
 * expiration time compared with the world's clock. Lapsing is therefore a matter of moving the
 * fake clock, and a lapsed entry stays stored although it no longer counts. Starting a boost whose
 * entry still runs adds time to it, while the combined boost multiplies the entries in force.
 */
#include "economy/ProductionBoostController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <optional>
#include <vector>

#include "engine/FakeClock.h"
#include "engine/HeadlessWorld.h"
#include "support/LoadStartupScene.h"

namespace tankyard {
namespace {

using std::chrono::seconds;

// A world with the start-up scene's services alone: its boost controller as a new game has it, on
// the world's fake clock.
class BoostWorld {
public:
    BoostWorld() { testing::LoadStartupServices(headless); }

    ProductionBoostController& boosts() {
        return ProductionBoostController::Instance(headless.GetWorld());
    }
    Timestamp Now() { return Timestamp::FromTicks(clock.UtcNowTicks()); }
    void Advance(Duration duration) { clock.Advance(duration.count()); }

    // Inventory ids count from 1 and the list from 0. An id of 0 would wrap around to a huge
    // index, so it must not be passed.
    const UserBoost& Inventory(unsigned id) { return boosts().InventoryBoosts()[id - 1]; }

    engine::HeadlessWorld headless;
    // Refers into the headless world, so it has to be declared after it: members are initialised
    // in the order of their declaration.
    engine::FakeClock& clock = headless.GetClock();
};

class ProductionBoostControllerTest : public ::testing::Test, public BoostWorld {};

TEST_F(ProductionBoostControllerTest, NewGameHasOnlyThePrestigeEntry) {
    EXPECT_EQ(boosts().CombinedBoost(), Decimal(1));
    const auto active = boosts().ActiveBoosts();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].first, ProductionBoostController::PRESTIGE_BOOST_ID);
    EXPECT_EQ(active[0].second.multiplier, Decimal(1));
    EXPECT_FALSE(active[0].second.expirationTime.has_value());
}

TEST_F(ProductionBoostControllerTest, FreeBoostRecordsItsActivationOnlyForTheVeryObject) {
    const Timestamp start = Now();
    // A copy has the same values but another address. It starts the boost all the same, yet the
    // activation time is recorded for the controller's own object alone.
    const InventoryBoost lookalike = boosts().FREE_BOOST();
    boosts().StartOrExtendBoost(lookalike);
    EXPECT_FALSE(boosts().LastFreeBoostActivationTime().has_value());

    // The copy has started entry 1. Left in place, it would be extended by the free boost to 600
    // s, and the checks below expect a fresh 300 s.
    boosts().RemoveBoost(1);
    boosts().StartOrExtendBoost(boosts().FREE_BOOST());
    Boost entry;
    ASSERT_TRUE(boosts().TryGetBoost(1, entry));
    EXPECT_EQ(entry.multiplier, Decimal(2));
    EXPECT_EQ(entry.duration, Duration(seconds(300)));
    EXPECT_EQ(entry.expirationTime, start + seconds(300));
    EXPECT_EQ(boosts().LastFreeBoostActivationTime(), start);
}

// An extension moves the expiration on by the boost's own length and leaves the multiplier alone.
// The stored duration is the full length of the timer bar: it grows when the time left exceeds it,
// as at 60 s, where 180 + 240 = 420 replaces 240 and the end moves to 480. By 600 s that has
// lapsed, so the entry starts over with 240 s and ends at 840.
TEST_F(ProductionBoostControllerTest, UsesStackInTimeNeverInStrength) {
    struct Step {
        seconds at;  // from the first start
        const UserBoost* boost;
        seconds expiration;
        seconds duration;
    };
    const UserBoost& x4 = Inventory(2);                    // x4 for 240 s
    const UserBoost& wheelX2 = boosts().ShortBoosts()[0];  // x2 for 30 s on entry 1
    const Step steps[] = {
            {seconds(0), &x4, seconds(240), seconds(240)},
            {seconds(60), &x4, seconds(480), seconds(420)},   // 180 s left + 240 s
            {seconds(600), &x4, seconds(840), seconds(240)},  // lapsed: starts afresh
    };
    const Timestamp start = Now();
    for (const Step& step : steps) {
        clock.SetUtcNowTicks((start + step.at).Ticks());
        boosts().StartOrExtendBoost(*step.boost);
        // The new game holds just the prestige entry, so the x4 is the last one in the list.
        const Boost& entry = boosts().Boosts().back().second;
        EXPECT_EQ(entry.multiplier, Decimal(4));
        EXPECT_EQ(entry.expirationTime, start + step.expiration) << "at " << step.at.count();
        EXPECT_EQ(entry.duration, Duration(step.duration)) << "at " << step.at.count();
    }

    // A wheel x2 while the free x2 runs with 100 s left lengthens entry 1 by 30 s.
    boosts().StartOrExtendBoost(boosts().FREE_BOOST());
    Advance(seconds(200));
    boosts().StartOrExtendBoost(wheelX2);
    Boost entry;
    ASSERT_TRUE(boosts().TryGetBoost(1, entry));
    EXPECT_EQ(entry.expirationTime, Now() + seconds(130));
    // The 130 s left are less than the 300 s already stored, so the duration keeps the larger
    // value.
    EXPECT_EQ(entry.duration, Duration(seconds(300)));
}

TEST(ProductionBoostController, CombinedBoostIsTheProductOfWhatIsInForce) {
    struct Entry {
        unsigned id;
        const char* multiplier;
        // Counted from now; none for an entry that never lapses.
        std::optional<seconds> lapsesIn;
    };
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        const char* combined;
    };
    const Case cases[] = {
            {"a new game", {}, "1"},
            {"prestige x1.5 with a running x4 and x6, a lapsed x8 left out",
             {{0, "1.5", std::nullopt},
              {2, "4", seconds(240)},
              {3, "6", seconds(360)},
              {4, "8", -seconds(1)}},
             "36"},
            {"a running boost of 0 makes the product 0",
             {{0, "1.5", std::nullopt}, {2, "0", seconds(240)}, {3, "6", seconds(360)}},
             "0"},
            {"a prestige multiplier of 0 does too",
             {{0, "0", std::nullopt}, {2, "4", seconds(240)}},
             "0"},
            {"a lapsed boost of 0 is left out",
             {{2, "0", -seconds(1)}, {3, "6", seconds(360)}},
             "6"},
    };
    for (const Case& c : cases) {
        // Each case gets a world of its own, because entries left from the case before would enter
        // the product. Where a case sets no entry 0, the new game's prestige of 1 applies.
        BoostWorld world;
        for (const Entry& entry : c.entries) {
            world.boosts().SetBoost(
                    entry.id, Decimal::Parse(entry.multiplier), std::nullopt,
                    entry.lapsesIn ? std::optional(world.Now() + *entry.lapsesIn) : std::nullopt);
        }
        // In the second case 1.5 * 4 * 6 = 36; the lapsed x8 would have made it 288. A zero counts
        // like any other multiplier while it is in force, and not at all once it has lapsed.
        EXPECT_EQ(world.boosts().CombinedBoost(), Decimal::Parse(c.combined)) << c.name;
    }
}

TEST_F(ProductionBoostControllerTest, ApplyPrestigeUsesThePrestigeEntryAlone) {
    boosts().SetBoost(0, Decimal::Parse("1.5"), std::nullopt, std::nullopt);
    // The running x4 is there to show that it is ignored: 100 * 1.5 = 150, where the combined
    // boost would give 600.
    boosts().StartOrExtendBoost(Inventory(2));
    EXPECT_EQ(boosts().ApplyPrestige(100), BigNumber(150));
}

// An entry is in force strictly before its expiration, and the four queries have to agree on that
// to the tick. The entry is set once and just the clock moves between the cases.
TEST_F(ProductionBoostControllerTest, BoostIsNoLongerInForceAtItsExpirationInstant) {
    const Timestamp expiration = Now() + seconds(240);
    boosts().SetBoost(2, 4, seconds(240), expiration);
    struct Case {
        const char* name;
        Duration fromExpiration;
        bool inForce;
    };
    const Case cases[] = {
            {"one tick before", -Duration(1), true},
            {"at the instant", Duration::zero(), false},
            {"one tick after", Duration(1), false},
    };
    for (const Case& c : cases) {
        clock.SetUtcNowTicks((expiration + c.fromExpiration).Ticks());
        Boost entry;
        EXPECT_EQ(boosts().TryGetBoost(2, entry), c.inForce) << c.name;
        EXPECT_EQ(boosts().CombinedBoost(), Decimal(c.inForce ? 4 : 1)) << c.name;
        // The prestige entry is active in each case, so one entry remains after the boost has
        // lapsed.
        EXPECT_EQ(boosts().ActiveBoosts().size(), c.inForce ? 2u : 1u) << c.name;
        Timestamp latest;
        Duration total;
        EXPECT_EQ(boosts().LatestEndingBoost(latest, total), c.inForce) << c.name;
    }
}

// At the exact instant the boost no longer counts, yet a new use still extends it. The expiration
// would be the same after a restart, since no time is left to carry over. The duration tells the
// two apart: an extension keeps 420 s, and a restart would store 240 s.
TEST_F(ProductionBoostControllerTest, BoostAtItsExpirationInstantIsStillExtendedNotRestarted) {
    const Timestamp expiration = Now() + seconds(100);
    boosts().SetBoost(2, 4, seconds(420), expiration);
    clock.SetUtcNowTicks(expiration.Ticks());
    boosts().StartOrExtendBoost(Inventory(2));
    Boost entry;
    ASSERT_TRUE(boosts().TryGetBoost(2, entry));
    EXPECT_EQ(entry.expirationTime, expiration + seconds(240));
    EXPECT_EQ(entry.duration, Duration(seconds(420))) << "a restart would shorten the timer bar";
}

TEST_F(ProductionBoostControllerTest, LapsedEntriesStayUntilReplacedOrRemoved) {
    boosts().SetBoost(3, 6, seconds(360), Now() - seconds(1));
    Boost entry;
    // The result says whether the entry is in force, not whether it was found, so the entry is
    // filled in even when the call returns false.
    EXPECT_FALSE(boosts().TryGetBoost(3, entry));
    EXPECT_EQ(entry.multiplier, Decimal(6)) << "the stored entry is still handed out";
    // This query ignores expiration: a lapsed entry still reports its multiplier, and an id
    // without an entry reports 0.
    EXPECT_EQ(boosts().GetBoostMultiplier(3), Decimal(6));
    EXPECT_EQ(boosts().GetBoostMultiplier(4), Decimal(0));

    // Removing an id that has no entry changes nothing; the two entries left are the prestige one
    // and the lapsed x6.
    boosts().RemoveBoost(4);
    EXPECT_EQ(boosts().Boosts().size(), 2u);
    boosts().RemoveBoost(3);
    EXPECT_EQ(boosts().Boosts().size(), 1u);
}

TEST_F(ProductionBoostControllerTest, LatestEndingBoostIsTheLastToLapseFirstOnATie) {
    Timestamp expiration;
    Duration total;
    EXPECT_FALSE(boosts().LatestEndingBoost(expiration, total))
            << "the prestige entry never counts";

    // Entries 2 and 3 end together, later than entry 1, and entry 4 has already lapsed. The total
    // of 240 s shows that the tie goes to entry 2, since entry 3 has no duration to report.
    boosts().SetBoost(1, 2, seconds(300), Now() + seconds(100));
    boosts().SetBoost(2, 4, seconds(240), Now() + seconds(200));
    boosts().SetBoost(3, 6, std::nullopt, Now() + seconds(200));
    boosts().SetBoost(4, 8, seconds(480), Now() - seconds(1));
    ASSERT_TRUE(boosts().LatestEndingBoost(expiration, total));
    EXPECT_EQ(expiration, Now() + seconds(200));
    EXPECT_EQ(total, Duration(seconds(240)));

    // Entry 3 now wins alone. Its missing duration comes back as the smallest value a duration can
    // hold, so a caller has to test for that before dividing by the total.
    boosts().RemoveBoost(2);
    ASSERT_TRUE(boosts().LatestEndingBoost(expiration, total));
    EXPECT_EQ(total, Duration(std::numeric_limits<Duration::rep>::min()))
            << "an entry without duration";
}

}  // namespace
}  // namespace tankyard
