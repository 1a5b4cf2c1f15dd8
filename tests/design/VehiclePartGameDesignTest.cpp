/*
 * Checks the stage prices a VehiclePartGameDesign computes when it is built, the queries over
 * their running sums, and its requirement text. The price tests feed decimal text through MakePart
 * and compare the start of BuildCosts. The sum tests share two small parts whose prices can be
 * added by hand, and ask how many stages some money buys and what a run of stages costs. The last
 * test builds parts directly, because their requirements point at one another.
 */
#include "design/VehiclePartGameDesign.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tankyard {
namespace {

struct PriceRuleCase {
    const char* label;
    const char* start;
    const char* increment;
    const char* stepIncrease;
    const char* step;
    int32_t stagesCount;
    // A prefix of the expected prices, which may be shorter than the part's list but not longer,
    // since the test indexes BuildCosts by it.
    std::vector<const char*> firstPrices;

    // GoogleTest finds this overload by argument lookup and shows the label for a case instead of
    // its raw bytes.
    friend void PrintTo(const PriceRuleCase& row, std::ostream* out) { *out << row.label; }
};

// Reads the price columns and the stage count; label and firstPrices are ignored, which is why
// later tests can leave them empty.
VehiclePartGameDesign MakePart(const PriceRuleCase& c) {
    return VehiclePartGameDesign("Part", BigNumber(Decimal::Parse(c.start)),
                                 BigNumber(Decimal::Parse(c.increment)),
                                 BigNumber(Decimal::Parse(c.stepIncrease)), Decimal::Parse(c.step),
                                 BigNumber(1), {}, c.stagesCount, std::nullopt);
}

class StagePriceRule : public testing::TestWithParam<PriceRuleCase> {};

TEST_P(StagePriceRule, PricesFollowIncrementAndSteps) {
    const PriceRuleCase& c = GetParam();
    const VehiclePartGameDesign part = MakePart(c);
    // A part with 0 stages still holds one price, its start. The assertion is fatal, so a wrong
    // size ends the test before the loop indexes the list.
    ASSERT_EQ(part.BuildCosts.size(), static_cast<std::size_t>(std::max(c.stagesCount, 1)));
    for (std::size_t i = 0; i < c.firstPrices.size(); ++i) {
        EXPECT_EQ(part.BuildCosts[i], BigNumber(Decimal::Parse(c.firstPrices[i]))) << "stage " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
        DesignParameters, StagePriceRule,
        testing::Values(
                // A fractional step takes the step at indices 3, 6, 8, 11, 13, ...
                PriceRuleCase{
                        "FractionalStep",
                        "2",
                        "0",
                        "1",
                        "2.5",
                        1000,
                        {"2", "2", "2", "3", "3", "3", "4", "4", "5", "5", "5", "6", "6", "7"}},
                PriceRuleCase{"WholeStep",
                              "5",
                              "0",
                              "1",
                              "2",
                              1000,
                              {"5", "5", "5", "6", "6", "7", "7", "8", "8", "9", "9", "10"}},
                // The step increase is added once at the step and carried by the running sum, never
                // folded into the increment.
                PriceRuleCase{"StepOnTopOfIncrement",
                              "500",
                              "75",
                              "1",
                              "4",
                              3000,
                              {"500", "575", "650", "725", "800", "876", "951", "1026", "1101",
                               "1177", "1252", "1327"}},
                PriceRuleCase{"NoStep", "10", "1", "0", "0", 2000, {"10", "11", "12", "13"}},
                PriceRuleCase{"FractionalIncrement",
                              "50",
                              "7.5",
                              "0",
                              "0",
                              2500,
                              {"50", "57.5", "65", "72.5", "80"}},
                // Step 1 leaves index 1 alone and steps at every index from 2 on.
                PriceRuleCase{"StepOfOne", "0", "0", "1", "1", 10, {"0", "0", "1", "2", "3", "4"}},
                PriceRuleCase{"SingleStage", "7", "3", "1", "1", 1, {"7"}},
                PriceRuleCase{"NoStages", "7", "3", "1", "1", 0, {"7"}}),
        [](const testing::TestParamInfo<PriceRuleCase>& info) { return info.param.label; });

// With a step length of 0 there are no multiples to pass, so a nonzero increase is added at each
// stage after the first.
TEST(StagePriceRule, ZeroStepWithIncreaseStepsAtEveryStage) {
    const VehiclePartGameDesign part = MakePart({"", "1", "0", "2", "0", 4, {}});
    EXPECT_EQ(part.BuildCosts, (std::vector<BigNumber>{1, 3, 5, 7}));
}

TEST(StagePriceRule, RejectsNegativePrices) {
    // The build shop finds affordable stages by a binary search over the running sums, which
    // only works while no price takes anything off them.
    EXPECT_THROW(MakePart({"", "-1", "0", "0", "0", 3, {}}), std::invalid_argument);
    // The start is positive here, but falling by 1 a stage would bring the price to -1 at index 6,
    // so looking at the start alone would not be enough.
    EXPECT_THROW(MakePart({"", "5", "-1", "0", "0", 10, {}}), std::invalid_argument);
}

// Parts that show the running sums' edge cases: stages that cost nothing, where a search that
// stops at the first sum equal to the cash buys too few, and prices of one GMP limb whose sums
// from the second on need two (10^19 stored fits one limb, 2 * 10^19 does not).
const VehiclePartGameDesign& FreeFirstStages() {
    // Built on the first call and kept until the program ends, so the references held in the case
    // tables stay valid. The running sums are 0, 0, 1, 3, 6, 10.
    static const VehiclePartGameDesign part = MakePart({"", "0", "0", "1", "1", 6, {}});
    return part;  // 0, 0, 1, 2, 3, 4
}

const VehiclePartGameDesign& SumsWiderThanPrices() {
    static const VehiclePartGameDesign part = MakePart({"", "1", "0", "0", "0", 3, {}});
    return part;  // 1, 1, 1
}

// The count covers consecutive stages from first on whose total does not exceed the money, so an
// exact match still buys the stage.
TEST(BuildCostSums, AffordableCountIsTheLongestRunWithinTheMoney) {
    struct Case {
        const VehiclePartGameDesign& part;
        std::size_t first;
        const char* money;
        std::size_t count;
    };
    // Money of 0 buys both free stages from index 0, but one from index 1, and negative money buys
    // not even a free one. A start at or past the end gives 0. Amounts ending in nineteen nines
    // lie one smallest stored unit below the price, so any rounding up would buy a stage too many.
    const Case cases[] = {
            {FreeFirstStages(), 0, "0", 2},
            {FreeFirstStages(), 1, "0", 1},
            {FreeFirstStages(), 0, "-1", 0},
            {FreeFirstStages(), 2, "0.9999999999999999999", 0},
            {FreeFirstStages(), 2, "1", 1},
            {FreeFirstStages(), 0, "10", 6},
            {FreeFirstStages(), 6, "5", 0},
            {FreeFirstStages(), 9, "5", 0},
            {SumsWiderThanPrices(), 0, "1.9999999999999999999", 1},
            {SumsWiderThanPrices(), 0, "2", 2},
            {SumsWiderThanPrices(), 1, "0.9999999999999999999", 0},
            {SumsWiderThanPrices(), 1, "2", 2},
            {SumsWiderThanPrices(), 0, "10000000000000000000000000000000000000000", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.part.AffordableBuildCostCount(c.first, BigNumber(std::string_view(c.money))),
                  c.count)
                << "first " << c.first << " money " << c.money;
    }
}

TEST(BuildCostSums, SumIsExactAndCutAtTheLastPrice) {
    struct Case {
        const VehiclePartGameDesign& part;
        std::size_t first;
        std::size_t count;
        BigNumber sum;
    };
    // Stages 2 to 4 cost 1 + 2 + 3 = 6. Asking for 100 stages from index 4 yields the two that are
    // left, 3 + 4 = 7, and a start past the end yields 0. With the largest size_t as count, first
    // + count would wrap round to 0, so the cut must not depend on that addition.
    const Case cases[] = {
            {FreeFirstStages(), 0, 6, 10},
            {FreeFirstStages(), 0, 2, 0},
            {FreeFirstStages(), 2, 3, 6},
            {FreeFirstStages(), 4, 100, 7},
            {FreeFirstStages(), 7, 1, 0},
            {SumsWiderThanPrices(), 0, 3, 3},
            {SumsWiderThanPrices(), 1, 1, 1},
            {SumsWiderThanPrices(), 1, std::numeric_limits<std::size_t>::max(), 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.part.BuildCostSum(c.first, c.count), c.sum)
                << "first " << c.first << " count " << c.count;
    }
}

TEST(RequirementsText, ComposedFromTheMapInInsertionOrder) {
    const VehiclePartGameDesign transmission("Transmission", 1, 0, 0, Decimal::Parse("0"), 1, {}, 1,
                                             std::nullopt);
    const VehiclePartGameDesign engine("Engine", 1, 0, 0, Decimal::Parse("0"), 1, {}, 1,
                                       RequirementMap{{&transmission, 100}});
    // Transmission has a single stage, yet 200 is accepted: the constructor does not compare the
    // count with the required part's stages, unlike the table loader.
    const VehiclePartGameDesign turretBase("Turret Base", 1, 0, 0, Decimal::Parse("0"), 1, {}, 1,
                                           RequirementMap{{&transmission, 200}, {&engine, 100}});
    const VehiclePartGameDesign explicitText("Main Gun", 1, 0, 0, Decimal::Parse("0"), 1, {}, 1,
                                             RequirementMap{{&transmission, 1}}, "All max");

    EXPECT_EQ(transmission.RequirementsText, "");
    EXPECT_EQ(engine.RequirementsText, "100 Transmission");
    EXPECT_EQ(turretBase.RequirementsText, "200 Transmission / 100 Engine");
    EXPECT_EQ(explicitText.RequirementsText, "All max");
    // Text passed to the constructor replaces the composed text in RequirementsText, but the map
    // is kept and can still be composed on request.
    EXPECT_EQ(explicitText.ComposeRequirementsText(), "1 Transmission");
}

}  // namespace
}  // namespace tankyard
