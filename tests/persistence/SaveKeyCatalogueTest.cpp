/*
 * Checks a SaveKeyCatalogue key by key, without loading a save. GoodSave plays a short headless
 * game and hands over the flushed keys and values, which must be known to the catalogue and read
 * back without a problem. The rows of DAMAGES and a few handwritten values must instead yield a
 * problem text. An empty optional from ReadBackProblem means that the value is accepted.
 */
#include "persistence/SaveKeyCatalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "persistence/SaveSamples.h"
#include "persistence/SaveText.h"

namespace tankyard {
namespace {

TEST(SaveKeyCatalogue, ListsEveryKeyTheGameWritesOnce) {
    const SaveKeyCatalogue catalogue;
    const std::set<std::string> keys(catalogue.GameKeys().begin(), catalogue.GameKeys().end());
    // The set drops duplicates, so equal sizes prove that no key is listed twice.
    EXPECT_EQ(keys.size(), catalogue.GameKeys().size());
    // 18 single keys plus a BUILT_PARTS_ and an UPGRADES_ key for each of four vehicles make 26,
    // the length of LOAD_ORDER.
    EXPECT_EQ(keys.size(), 18u + 2u * 4u);
    for (const auto& [key, value] : testing::GoodSave()) {
        EXPECT_TRUE(catalogue.IsGameKey(key)) << key;
    }
    // A known prefix is not enough: the vehicle after it must exist too.
    EXPECT_FALSE(catalogue.IsGameKey("BUILT_PARTS_COMING_SOON"));
}

TEST(SaveKeyCatalogue, GoodValuesReadBack) {
    const SaveKeyCatalogue catalogue;
    for (const auto& [key, value] : testing::GoodSave()) {
        EXPECT_EQ(catalogue.ReadBackProblem(key, value), std::nullopt) << key << " " << value;
    }
    const std::pair<const char*, const char*> featureValues[] = {
            {"BLITZ", "120;638712864000000000"},
            {"SPINS", "2"},
            {"DAILY_REWARD", "3;638000000000000000"},
            {"TUTORIAL_STEP", "4"},
            {"AUDIO_SETTINGS", "false;TRUE"},
            {"NEXT_FREE_WARP_TIME", "638712864000000000"},
            {"LAST_FREE_BOOST_GIVEAWAY_TIME", "638712864000000000"},
            {"DAILY_REWARD", ""},
    };
    for (const auto& [key, value] : featureValues) {
        EXPECT_EQ(catalogue.ReadBackProblem(key, value), std::nullopt) << key << " " << value;
    }
}

// Every value that sends a save down the damaged-save path is refused before it gets there; a
// blank value damages a save only together with another key, which one key's check cannot see.
TEST(SaveKeyCatalogue, RefusesWhatTheLoaderRejects) {
    const SaveKeyCatalogue catalogue;
    for (const testing::Damage& damage : testing::DAMAGES) {
        if (SaveText::IsBlank(damage.value)) {
            continue;
        }
        const auto problem = catalogue.ReadBackProblem(damage.key, damage.value);
        // Stops the test on an empty optional, because the next line dereferences it.
        ASSERT_TRUE(problem.has_value()) << damage.key << " " << damage.value;
        EXPECT_NE(problem->find(damage.key), std::string::npos) << *problem;
    }
    // An array of pairs lets a key occur twice. UPGRADES_TIGER fails at level 6, while the 5 in
    // GoodSave reads; DAILY_REWARD "3" lacks the part after the semicolon.
    const std::pair<const char*, const char*> refused[] = {
            {"ACTIVE_BOOSTS", "0,1,0,0;2,abc,0,0"},  // silently dropped by the loader
            {"ACTIVE_BOOSTS", "7,4,637000000000000000"},
            {"UPGRADES_TIGER", "6"},
            {"BLITZ", "abc;5"},
            {"DAILY_REWARD", "3"},
            {"SPINS", "1.5"},
            {"NOT_A_KEY", "1"},
    };
    for (const auto& [key, value] : refused) {
        EXPECT_TRUE(catalogue.ReadBackProblem(key, value).has_value()) << key << " " << value;
    }
}

}  // namespace
}  // namespace tankyard
