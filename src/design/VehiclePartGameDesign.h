#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"

namespace tankyard {

class VehiclePartGameDesign;

// Stages of earlier parts that must be built first, in the order they were added. Parts are
// compared by identity, never by value, so the keys are the design objects' addresses.
using RequirementMap = std::vector<std::pair<const VehiclePartGameDesign*, int32_t>>;

// Immutable design of one vehicle part. Models, save data and the UI refer to these objects by
// address, so they are neither copied nor moved once made.
//
// Stage prices are never negative: the running sums of the prices never decrease, which is what
// lets the affordable stages be found by a binary search. The constructor throws
// std::invalid_argument for a design that breaks this.
class VehiclePartGameDesign {
public:
    // start, increment, stepIncrease and step only feed the stage prices and are not kept.
    // Without requirementsText the text is composed from the requirements.
    VehiclePartGameDesign(std::string name, const BigNumber& start, const BigNumber& increment,
                          const BigNumber& stepIncrease, const Decimal& step, BigNumber production,
                          std::vector<BigNumber> upgradeCosts, int32_t stagesCount,
                          std::optional<RequirementMap> requirements,
                          std::optional<std::string> requirementsText = std::nullopt);

    VehiclePartGameDesign(const VehiclePartGameDesign&) = delete;
    VehiclePartGameDesign& operator=(const VehiclePartGameDesign&) = delete;

    // Declared in the order they are computed: the requirement text reads Requirements and the
    // stage prices read StagesCount.
    const std::string Name;
    const int32_t StagesCount;
    const BigNumber Production;
    const std::vector<BigNumber> UpgradeCosts;
    const std::optional<RequirementMap> Requirements;
    const std::string RequirementsText;
    // Entry k is the price of going from k to k + 1 built stages.
    const std::vector<BigNumber> BuildCosts;

    // Consecutive prices differ by increment; each time the stage index passes the next multiple
    // of step, stepIncrease is added once more and raises every later price. Always holds at
    // least start.
    std::vector<BigNumber> CalculateBuildCosts(const BigNumber& start, const BigNumber& increment,
                                               const BigNumber& stepIncrease,
                                               const Decimal& step) const;

    // "200 Transmission / 100 Engine"; empty when the part has no requirements.
    std::string ComposeRequirementsText() const;

    // The exact sum of count stage prices from index first on, in constant time; a range that
    // runs past the last price is cut there.
    [[nodiscard]] BigNumber BuildCostSum(std::size_t first, std::size_t count) const;

    // The most stage prices from index first on that money pays in a row: the largest count whose
    // BuildCostSum does not exceed money. The build shop asks it for every row every frame.
    [[nodiscard]] std::size_t AffordableBuildCostCount(std::size_t first,
                                                       const BigNumber& money) const;

private:
    // Entry k is the sum of the first k prices as a stored integer, k = 0 to BuildCosts.size().
    // Every entry has the width of the largest, so the entries lie in one block with no heap
    // allocation of their own: 16 or 24 bytes a stage for the built-in parts, where a BigNumber
    // would take 48.
    struct RunningSums {
        std::size_t limbsPerSum;
        std::vector<mp_limb_t> limbs;
    };

    static RunningSums SumBuildCosts(const std::string& name,
                                     const std::vector<BigNumber>& buildCosts);

    // Entry k of the running sums as a read-only GMP integer: view is pointed into the block, so
    // it is never cleared and lives no longer than the design.
    mpz_srcptr RunningSum(std::size_t k, mpz_ptr view) const;

    const RunningSums runningSums_;
};

}  // namespace tankyard
