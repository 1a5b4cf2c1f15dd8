/*
 * Checks the weighted draw behind the wheel by statistics and by edge cases. Large samples from
 * fixed seeds are compared with the weights, so a failure repeats on each run, and small tables
 * cover weights that are zero, negative or absent.
 */
#include "ui/wheel/PrizeSelector.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "ui/timewarp/TimeWarpGame.h"
#include "ui/wheel/UIRoulette.h"
#include "ui/wheel/WheelPaths.h"

namespace tankyard {
namespace {

constexpr int DRAWS = 100000;

// Tallies DRAWS picks by index. An index outside the table makes at() throw instead of writing
// past the end.
std::vector<int> Counts(const std::vector<int>& weights, std::uint32_t seed) {
    PrizeSelector selector(weights, seed);
    std::vector<int> counts(weights.size(), 0);
    for (int i = 0; i < DRAWS; ++i) {
        ++counts.at(selector.Pick());
    }
    return counts;
}

// The chi-square statistic of the counts against the weights, over the prizes that can come.
double ChiSquare(const std::vector<int>& weights, const std::vector<int>& counts) {
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    double chi = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) {
            // With weights 1 and 3 the expected counts are 25000 and 75000; counts of 25100 and
            // 74900 then add 0.4 and 0.13. A weight of 0 is skipped above because its expected
            // count of 0 would be a divisor.
            const double expected = DRAWS * weights[i] / total;
            chi += (counts[i] - expected) * (counts[i] - expected) / expected;
        }
    }
    return chi;
}

// The shipped table with a prize of weight 0 added: its eight prizes that can come leave seven
// degrees of freedom, whose chi-square exceeds 24.32 once in a thousand draws of the table.
TEST(PrizeSelector, FrequenciesOfTheShippedTableMatchItsWeightsAndAWeightOfZeroNeverComes) {
    testing::TimeWarpGame game;
    const auto& wheel = game.automation.FindWidget<UIRoulette>(WheelPaths::WHEEL);
    std::vector<int> weights;
    for (const Prize& prize : wheel.Prizes()) {
        weights.push_back(prize.weight);
    }
    ASSERT_EQ(weights.size(), 8u);
    // The extra prize goes last, so that counts.back() below is its tally.
    weights.push_back(0);
    for (const std::uint32_t seed : {1u, 2025u, 4000000000u}) {
        SCOPED_TRACE(seed);
        const std::vector<int> counts = Counts(weights, seed);
        EXPECT_EQ(counts.back(), 0);
        EXPECT_LT(ChiSquare(weights, counts), 24.32);
    }
}

TEST(PrizeSelector, WeightsThatCannotPickAnything) {
    const struct {
        const char* name;
        std::vector<int> weights;
        bool canPick;
    } cases[] = {
            {"no prizes", {}, false},
            {"all zero", {0, 0, 0}, false},
            {"negative counts as zero", {-5, 0}, false},
            {"one positive among negatives", {-5, 2, -1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrizeSelector(c.weights, 7).CanPick(), c.canPick);
    }
}

TEST(PrizeSelector, ANegativeWeightIsNeverPicked) {
    const std::vector<int> counts = Counts(std::vector<int>{-3, 1}, 11);
    EXPECT_EQ(counts[0], 0);
    // The other prize gets every draw, so the negative weight neither wins nor swallows a draw.
    EXPECT_EQ(counts[1], DRAWS);
}

TEST(PrizeSelector, OneSeedGivesOneSequence) {
    // Four equal weights leave each draw open; with a single possible prize any two sequences
    // would agree.
    const std::vector<int> weights = {1, 1, 1, 1};
    PrizeSelector first(weights, 99);
    PrizeSelector second(weights, 99);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(first.Pick(), second.Pick());
    }
}

}  // namespace
}  // namespace tankyard
