#include "design/VehicleGameDesign.h"

#include <utility>

namespace tankyard {

VehicleGameDesign::VehicleGameDesign(BigNumber price) : price_(std::move(price)) {}

const VehiclePartGameDesign* VehicleGameDesign::AddPart(
        std::string name, const BigNumber& start, const BigNumber& increment,
        const BigNumber& stepIncrease, const Decimal& step, BigNumber production,
        std::vector<BigNumber> upgradeCosts, int32_t stagesCount,
        std::optional<RequirementMap> requirements, std::optional<std::string> requirementsText) {
    auto part = std::make_unique<const VehiclePartGameDesign>(
            std::move(name), start, increment, stepIncrease, step, std::move(production),
            std::move(upgradeCosts), stagesCount, std::move(requirements),
            std::move(requirementsText));
    parts_.push_back(part.get());
    ownedParts_.push_back(std::move(part));
    return parts_.back();
}

RequirementMap VehicleGameDesign::AllPartsCompleted() const {
    RequirementMap requirements;
    for (const VehiclePartGameDesign* part : parts_)
        requirements.emplace_back(part, part->StagesCount);
    return requirements;
}

}  // namespace tankyard
