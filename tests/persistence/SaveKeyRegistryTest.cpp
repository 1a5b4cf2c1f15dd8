/*
 * Runs whole saves through the game's key registry, the way an import does. A save from
 * SaveSamples is copied, altered in one place and passed through AsSave to MissingNames, which
 * reports absent keys, or to ReadProblems, which reports unreadable values as key and reason.
 * Unaltered saves must pass both.
 */
#include "persistence/SaveKeyRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "persistence/SaveSamples.h"
#include "scenes/GameSaveKeys.h"

namespace tankyard {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Copies the entries through iterators, since the samples' map type need not be the registry's
// own.
SaveKeyRegistry::Values AsSave(const testing::Values& values) {
    return {values.begin(), values.end()};
}

const SaveKeyRegistry& Keys() {
    return GameSaveKeys::Registry();
}

TEST(SaveKeyRegistry, SavesTheGameWritesHaveNoProblems) {
    for (const auto& save : {testing::GoodSave(), testing::NewSave()}) {
        EXPECT_THAT(Keys().MissingNames(AsSave(save)), IsEmpty());
        for (const auto& problem : Keys().ReadProblems(AsSave(save))) {
            ADD_FAILURE() << problem.key << ": " << problem.reason;
        }
    }
}

// The import check reads each value with the loader's own reader, so every value that would send
// a save down the damaged-save path is refused, under the key the loader names.
TEST(SaveKeyRegistry, RefusesEveryValueTheLoaderTakesForDamaged) {
    // Building the good save runs a game, so it is done once and copied for each row; a fresh copy
    // also keeps one row's damage out of the next.
    const testing::Values good = testing::GoodSave();
    for (const testing::Damage& damage : testing::DAMAGES) {
        SCOPED_TRACE(std::string(damage.key) + " " + damage.value);
        testing::Values damaged = good;
        damaged[damage.key] = damage.value;
        const auto problems = Keys().ReadProblems(AsSave(damaged));
        ASSERT_EQ(problems.size(), 1u);
        // The reported key can differ from the damaged one: "5,two,0,0" in UPGRADES_TIGER is
        // reported under BUILT_PARTS_TIGER, because the two lists are read together. The reason
        // must then name UPGRADES_TIGER, which is why the next check searches key and reason
        // joined.
        EXPECT_EQ(problems[0].key, damage.firstLost);
        EXPECT_NE((problems[0].key + " " + problems[0].reason).find(damage.key), std::string::npos)
                << problems[0].reason;
    }
}

TEST(SaveKeyRegistry, RefusesBoostListsTheLoaderWouldCutShortNamingTheEntry) {
    struct Case {
        const char* boosts;
        const char* reason;
    };
    // Entries are split at semicolons and counted from 1. In the first row "0,1,0,0" reads and
    // "abc" spoils entry 2; the other rows have too few fields in entry 1.
    const Case cases[] = {
            {"0,1,0,0;2,abc,0,0",
             "entry 2 is malformed; loading drops it and the entries after it."},
            {"7,4,637000000000000000",
             "entry 1 is malformed; loading drops it and the entries after it."},
            {"0,1", "entry 1 is malformed; loading drops it and the entries after it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boosts);
        testing::Values save = testing::GoodSave();
        save["ACTIVE_BOOSTS"] = c.boosts;
        const auto problems = Keys().ReadProblems(AsSave(save));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].key, "ACTIVE_BOOSTS");
        EXPECT_EQ(problems[0].reason, c.reason);
    }
}

TEST(SaveKeyRegistry, NamesTheKeysWrittenInEveryFrameThatASaveLacks) {
    testing::Values save = testing::GoodSave();
    for (const char* key : {"UPGRADES_TIGER", "MONEY", "LAST_FREE_BOOST_ACTIVATION_TIME"}) {
        save.erase(key);
    }
    // ElementsAre also checks the order, which is not the order of erasing above.
    EXPECT_THAT(Keys().MissingNames(AsSave(save)), ElementsAre("MONEY", "UPGRADES_TIGER"))
            << "the free boost time is written only once it is set";
}

TEST(SaveKeyRegistry, RefusesASecondOwnerOfAKey) {
    // Works on a copy, so that Add cannot change the registry the other tests share.
    SaveKeyRegistry keys = Keys();
    const SaveKey& money = *keys.InLoadOrder()[1];
    // Guards the index above: if the load order shifts, the test stops here instead of trying
    // another key.
    ASSERT_EQ(money.names.front(), "MONEY");
    EXPECT_THROW(keys.Add(money), std::logic_error);
}

}  // namespace
}  // namespace tankyard
