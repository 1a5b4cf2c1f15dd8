/*
 * Checks a part model's progress, production, build prices and upgrades against hand-worked
 * numbers for two Tiger parts, then its build prices against a step-by-step calculation for the
 * parts of four vehicles. In the comparison, helpers choose stages, purchase sizes and amounts of
 * cash at the edges where sums could go wrong. Both calculations get the same input and must agree
 * exactly, in the returned result and in the money they leave behind.
 */
#include "vehicles/VehiclePartModel.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/GameDesign.h"
#include "vehicles/StepByStepPrices.h"

namespace tankyard {
namespace {

// Tiger part ids used below.
constexpr int32_t TRANSMISSION = 1;  // 1000 stages priced 2, 2, 2, 3, 3, 3, ... up to 401
constexpr int32_t ENGINE = 2;        // production 2 per stage

// Parsing from text keeps values such as 23.1 exact, which a floating-point literal would not.
BigNumber Amount(const char* decimal) {
    return BigNumber(Decimal::Parse(decimal));
}

TEST(VehiclePartModel, BindsToTheDesignPartAtItsId) {
    const VehiclePartModel engine(ENGINE, VehicleType::TIGER);
    // Id 2 is the design part at index 1, and the model must refer to that very object.
    EXPECT_EQ(&engine.PartGameDesign(),
              GameDesign::VEHICLES_BY_TYPE().at(VehicleType::TIGER)->Parts()[1]);
    EXPECT_EQ(engine.Name(), "Engine");
    EXPECT_EQ(engine.VehicleType(), VehicleType::TIGER);
    EXPECT_EQ(engine.Stage(), 0);
    EXPECT_EQ(engine.UpgradeLevel(), 0);
    EXPECT_EQ(engine.Production(), BigNumber(0));

    // Valid Tiger ids run from 1 to 22, so 0 and 23 are the nearest wrong ones. The last check
    // uses a vehicle type for which no part can be bound.
    EXPECT_THROW(VehiclePartModel(0, VehicleType::TIGER), std::out_of_range);
    EXPECT_THROW(VehiclePartModel(23, VehicleType::TIGER), std::out_of_range);
    EXPECT_THROW(VehiclePartModel(1, VehicleType::COMING_SOON), std::out_of_range);
}

TEST(VehiclePartModel, ProgressFollowsTheStage) {
    struct Case {
        int32_t stage;
        float progress;
    };
    VehiclePartModel transmission(TRANSMISSION, VehicleType::TIGER);
    // One model goes through the stages out of order, so progress has to be worked out from the
    // current stage and not added up along the way.
    for (const Case c : {Case{500, 0.5f}, Case{0, 0.0f}, Case{1000, 1.0f}, Case{1, 0.001f}}) {
        transmission.SetStage(c.stage);
        EXPECT_FLOAT_EQ(transmission.Progress(), c.progress) << "stage " << c.stage;
    }
}

TEST(VehiclePartModel, ProductionAppliesTheBonusOfTheCurrentLevelOnly) {
    struct Case {
        int32_t upgradeLevel;
        const char* production;
        const char* nextStageProduction;
    };
    // Ten stages at 2 each give 20, and each level is worth 5% of that base: level 3 gives 20 *
    // 1.15 = 23, and 22 * 1.15 = 25.3 with one more stage. Bonuses replace one another: level 2
    // gives 22, where compounding 5% and 10% would give 23.1.
    const Case cases[] = {
            {0, "20", "22"},   {1, "21", "23.1"}, {2, "22", "24.2"},
            {3, "23", "25.3"}, {4, "24", "26.4"}, {5, "25", "27.5"},
    };
    for (const Case& c : cases) {
        // Both orders of writing, as the save loader writes the stage first and a shop the level.
        VehiclePartModel stageFirst(ENGINE, VehicleType::TIGER);
        stageFirst.SetStage(10);
        stageFirst.SetUpgradeLevel(c.upgradeLevel);
        VehiclePartModel levelFirst(ENGINE, VehicleType::TIGER);
        levelFirst.SetUpgradeLevel(c.upgradeLevel);
        levelFirst.SetStage(10);

        EXPECT_EQ(stageFirst.Production(), Amount(c.production)) << "level " << c.upgradeLevel;
        EXPECT_EQ(levelFirst.Production(), Amount(c.production)) << "level " << c.upgradeLevel;
        EXPECT_EQ(stageFirst.CalculateNextStageProduction(), Amount(c.nextStageProduction))
                << "level " << c.upgradeLevel;
    }
}

TEST(VehiclePartModel, FinishedPartHasNoNextStageProduction) {
    VehiclePartModel engine(ENGINE, VehicleType::TIGER);
    engine.SetStage(engine.StagesCount());
    EXPECT_EQ(engine.Production(), BigNumber(2000));
    // With no stage left to build the answer is 0, not the production of a stage past the end.
    EXPECT_EQ(engine.CalculateNextStageProduction(), BigNumber(0));
}

TEST(VehiclePartModel, BuildCostSumsTheNextStagePrices) {
    struct Case {
        int32_t stage;
        int32_t amount;
        BigNumber cost;
    };
    // Four stages from the start cost 2 + 2 + 2 + 3 = 9. An amount larger than what is left is cut
    // down, so 10 stages from 999 cost just the last one, 401. Stage -3 is read as 0, which makes
    // two stages cost 2 + 2 = 4.
    const Case cases[] = {
            {0, 3, 6},
            {0, 4, 9},
            {0, 0, 0},
            {0, -1, 0},
            {0, 1000, 201201},
            {2, 2, 5},
            {999, 10, 401},
            {1000, 1, 0},
            // A stage outside the part, as a damaged save could hold, must not read past the
            // prices.
            {1200, 5, 0},
            {-3, 2, 4},
    };
    VehiclePartModel transmission(TRANSMISSION, VehicleType::TIGER);
    for (const Case& c : cases) {
        transmission.SetStage(c.stage);
        EXPECT_EQ(transmission.CalculateBuildCost(c.amount), c.cost)
                << "stage " << c.stage << " amount " << c.amount;
    }
}

TEST(VehiclePartModel, BuildAmountCountsAffordableStagesAndLeavesTheirPrice) {
    struct Case {
        int32_t stage;
        BigNumber money;
        int32_t amount;
        BigNumber moneyAfter;
    };
    // With 5 to spend, two stages cost 4 and a third would bring the sum to 6, so the amount is 2
    // and the money becomes 4. A part with nothing left to build gives 0 for both.
    const Case cases[] = {
            {0, 5, 2, 4},
            // A sum exactly equal to the money is affordable.
            {0, 6, 3, 6},
            // Not even one stage: the price of that stage is left as the price to reach.
            {0, 1, 0, 2},
            {0, 1'000'000, 1000, 201201},
            {999, 1000, 1, 401},
            {1000, 1000, 0, 0},
            {1200, 1000, 0, 0},
    };
    VehiclePartModel transmission(TRANSMISSION, VehicleType::TIGER);
    for (const Case& c : cases) {
        transmission.SetStage(c.stage);
        // CalculateBuildAmount writes to its argument, so it gets a copy and the case keeps its
        // starting money for the failure messages.
        BigNumber money = c.money;
        EXPECT_EQ(transmission.CalculateBuildAmount(money), c.amount)
                << "stage " << c.stage << " money " << c.money.ToString();
        EXPECT_EQ(money, c.moneyAfter) << "stage " << c.stage << " money " << c.money.ToString();
    }
}

TEST(VehiclePartModel, UpgradeCostIsThePriceOfTheNextLevel) {
    VehiclePartModel engine(ENGINE, VehicleType::TIGER);
    EXPECT_EQ(engine.MaxUpgradeLevel(), 5);
    // At level 0 this is the price of level 1; at level 4 it is that of level 5, the highest.
    EXPECT_EQ(engine.UpgradeCost(), BigNumber(500));
    engine.SetUpgradeLevel(4);
    EXPECT_EQ(engine.UpgradeCost(), BigNumber(50000));
}

TEST(VehiclePartModel, RejectsUpgradeLevelsOutsideTheDesign) {
    VehiclePartModel engine(ENGINE, VehicleType::TIGER);
    engine.SetStage(10);
    engine.SetUpgradeLevel(2);
    // -1 and 6 lie just outside the allowed 0 to 5.
    for (int32_t level : {-1, 6, 100}) {
        EXPECT_THROW(engine.SetUpgradeLevel(level), std::out_of_range) << level;
    }
    // A refused level must leave the model as it was: still level 2, with 20 raised by 10% to 22.
    EXPECT_EQ(engine.UpgradeLevel(), 2);
    EXPECT_EQ(engine.Production(), BigNumber(22));
}

TEST(VehiclePartModel, ResetProgressClearsStageProgressAndUpgrade) {
    VehiclePartModel engine(ENGINE, VehicleType::TIGER);
    engine.SetStage(600);
    engine.SetUpgradeLevel(5);
    engine.ResetProgress();
    EXPECT_EQ(engine.Stage(), 0);
    EXPECT_EQ(engine.Progress(), 0.0f);
    EXPECT_EQ(engine.UpgradeLevel(), 0);
    EXPECT_EQ(engine.Production(), BigNumber(0));
}

// The prices of every built-in part, compared with their step-by-step definition. The cash lies
// on and around the sums the shop has to tell apart: a sum exactly, the smallest step and a whole
// unit either side of it, nothing, a debt and more than any vehicle costs.
class PricesOfEveryPart : public testing::TestWithParam<VehicleType> {};

// At these extremes, 32-bit arithmetic such as adding an amount to a stage would overflow, so the
// model has to limit its input first.
constexpr int32_t INT32_LOWEST = std::numeric_limits<int32_t>::min();
constexpr int32_t INT32_HIGHEST = std::numeric_limits<int32_t>::max();

// Before the first stage, the first few, a spread of the middle, the last few, and beyond the
// count as a damaged save could hold.
std::vector<int32_t> StagesToCompare(int32_t stagesCount, int32_t id) {
    // The product with the id picks a different middle stage from part to part: with 1000 stages,
    // id 1 gives 919 and id 2 gives 838.
    return {INT32_LOWEST,
            -1,
            0,
            1,
            2,
            stagesCount / 3,
            stagesCount / 2 + 1,
            (id * 7919) % stagesCount,
            stagesCount - 2,
            stagesCount - 1,
            stagesCount,
            stagesCount + 1,
            INT32_HIGHEST};
}

// Purchase sizes from one stage to all that are left.
std::set<int32_t> AmountsUpTo(int32_t left) {
    // The set drops sizes that coincide, and the filter drops those that do not fit. With 3 stages
    // left, the list 1, 2, 3, 10, 100, 1, 2, 3 becomes 1, 2, 3; with none left, the result is
    // empty.
    std::set<int32_t> amounts;
    for (const int32_t amount : {1, 2, 3, 10, 100, left / 2, left - 1, left}) {
        if (amount >= 1 && amount <= left)
            amounts.insert(amount);
    }
    return amounts;
}

std::vector<BigNumber> CashAround(const BigNumber& sum) {
    // The flag makes the 1 count as the stored integer itself, the smallest difference two amounts
    // can have, whereas the plain 1 below is a whole unit.
    const BigNumber smallestStep(BigInteger(1), IgnorePrecision::Yes);
    return {sum, sum - smallestStep, sum + smallestStep, sum - 1, sum + 1};
}

const BigNumber& MoreThanAnyVehicleCosts() {
    // A 1 followed by 100 zeros, built once and shared by all callers.
    static const BigNumber cash(BigInteger("1" + std::string(100, '0')));
    return cash;
}

void ExpectBuildCostAsStepByStep(const VehiclePartModel& part, int32_t amount) {
    // The stored values are compared, so a difference of even the smallest step fails.
    EXPECT_EQ(part.CalculateBuildCost(amount).Value(), StepByStepBuildCost(part, amount).Value())
            << "amount " << amount;
}

// Both calculations overwrite the money passed to them, so each works on its own copy, and the two
// copies must end up equal as well.
void ExpectBuildAmountAsStepByStep(const VehiclePartModel& part, const BigNumber& cash) {
    BigNumber money = cash;
    BigNumber expectedMoney = cash;
    const int32_t expectedAmount = StepByStepBuildAmount(part, expectedMoney);
    EXPECT_EQ(part.CalculateBuildAmount(money), expectedAmount)
            << "stored cash " << cash.Value().get_str();
    EXPECT_EQ(money.Value(), expectedMoney.Value()) << "stored cash " << cash.Value().get_str();
}

TEST_P(PricesOfEveryPart, EqualTheirStepByStepDefinition) {
    const auto& parts = GameDesign::VEHICLES_BY_TYPE().at(GetParam())->Parts();
    for (int32_t id = 1; id <= static_cast<int32_t>(parts.size()); ++id) {
        VehiclePartModel part(id, GetParam());
        for (const int32_t stage : StagesToCompare(part.StagesCount(), id)) {
            SCOPED_TRACE(part.Name() + " at stage " + std::to_string(stage));
            part.SetStage(stage);
            // The first unbuilt index is already limited to the price list, so this cannot go
            // negative: a stage below 0 leaves every price, one past the count leaves none.
            const auto left = static_cast<int32_t>(part.PartGameDesign().BuildCosts.size() -
                                                   StepByStepFirstUnbuilt(part));
            std::vector<BigNumber> cash = {BigNumber(0), BigNumber(-1), MoreThanAnyVehicleCosts()};
            for (const int32_t amount : AmountsUpTo(left)) {
                ExpectBuildCostAsStepByStep(part, amount);
                // The cash to try is taken from the step-by-step sums, not the model's own, so an
                // error in the model cannot move the test points along with it.
                const std::vector<BigNumber> around = CashAround(StepByStepBuildCost(part, amount));
                cash.insert(cash.end(), around.begin(), around.end());
            }
            // Amounts outside the valid range: zero and below must cost nothing, and more than is
            // left must cost exactly what is left.
            for (const int32_t amount : {INT32_LOWEST, -1, 0, left + 1, INT32_HIGHEST})
                ExpectBuildCostAsStepByStep(part, amount);
            for (const BigNumber& money : cash)
                ExpectBuildAmountAsStepByStep(part, money);
            // Stops at the first stage that fails, since one mistake in the sums would otherwise
            // be reported again for a great many combinations.
            if (HasFailure())
                return;
        }
    }
}

// The type's name becomes part of the test name, so a failure shows its vehicle. GoogleTest needs
// these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllVehicles, PricesOfEveryPart,
                         testing::Values(VehicleType::TIGER, VehicleType::T34, VehicleType::SHERMAN,
                                         VehicleType::STUG3),
                         [](const testing::TestParamInfo<VehicleType>& info) {
                             return std::string(VehicleTypeName(info.param));
                         });

}  // namespace
}  // namespace tankyard
