#include "design/VehiclePartGameDesign.h"

#include <string>
#include <utility>

#include "numbers/BigInteger.h"

namespace tankyard {

namespace {

Decimal Floor(const Decimal& value) {
    const Decimal truncated = value.Truncate();
    return value < truncated ? truncated - 1 : truncated;
}

}  // namespace

VehiclePartGameDesign::VehiclePartGameDesign(
        std::string name, const BigNumber& start, const BigNumber& increment,
        const BigNumber& stepIncrease, const Decimal& step, BigNumber production,
        std::vector<BigNumber> upgradeCosts, int32_t stagesCount,
        std::optional<RequirementMap> requirements, std::optional<std::string> requirementsText)
    : Name(std::move(name)),
      StagesCount(stagesCount),
      Production(std::move(production)),
      UpgradeCosts(std::move(upgradeCosts)),
      Requirements(std::move(requirements)),
      RequirementsText(requirementsText ? std::move(*requirementsText) : ComposeRequirementsText()),
      BuildCosts(CalculateBuildCosts(start, increment, stepIncrease, step)) {}

std::vector<BigNumber> VehiclePartGameDesign::CalculateBuildCosts(const BigNumber& start,
                                                                  const BigNumber& increment,
                                                                  const BigNumber& stepIncrease,
                                                                  const Decimal& step) const {
    std::vector<BigNumber> costs;
    costs.reserve(StagesCount > 1 ? static_cast<std::size_t>(StagesCount) : 1);
    costs.push_back(start);
    Decimal threshold = step;
    // The floor only changes with the threshold, and stage indices are small integers, so the
    // per-stage test compares plain integers; the parts' 290 000 prices are built at start-up.
    int thresholdFloor = static_cast<int>(Floor(threshold));
    for (int32_t i = 1; i < StagesCount; ++i) {
        BigInteger candidate = costs.back().Value() + increment.Value();
        if (i > thresholdFloor) {
            candidate += stepIncrease.Value();
            threshold = threshold + step;
            thresholdFloor = static_cast<int>(Floor(threshold));
        }
        costs.emplace_back(std::move(candidate), IgnorePrecision::Yes);
    }
    return costs;
}

std::string VehiclePartGameDesign::ComposeRequirementsText() const {
    if (!Requirements)
        return "";
    std::string text;
    for (const auto& [part, stages] : *Requirements) {
        if (!text.empty())
            text += " / ";
        text += std::to_string(stages);
        text += ' ';
        text += part->Name;
    }
    return text;
}

}  // namespace tankyard
