#pragma once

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
};

}  // namespace tankyard
