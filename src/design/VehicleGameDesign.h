#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/VehicleCategory.h"
#include "design/VehiclePartGameDesign.h"
#include "design/VehicleType.h"
#include "numbers/BigNumber.h"

namespace tankyard {

// Design of one vehicle: its identity, its opening price and its parts in build order. A part's
// id is its 1-based position in Parts().
class VehicleGameDesign {
public:
    using PartList = std::vector<const VehiclePartGameDesign*>;

    virtual ~VehicleGameDesign() = default;
    VehicleGameDesign(const VehicleGameDesign&) = delete;
    VehicleGameDesign& operator=(const VehicleGameDesign&) = delete;

    // Also the key of the vehicle's downloadable content and the name analytics report.
    virtual std::string_view Name() const = 0;
    virtual tankyard::VehicleType VehicleType() const = 0;
    virtual VehicleCategory Category() const = 0;

    const BigNumber& Price() const { return price_; }
    const PartList& Parts() const { return parts_; }

protected:
    explicit VehicleGameDesign(BigNumber price);

    // Appends the part at once, so that later parts can name it in their requirements.
    const VehiclePartGameDesign* AddPart(
            std::string name, const BigNumber& start, const BigNumber& increment,
            const BigNumber& stepIncrease, const Decimal& step, BigNumber production,
            std::vector<BigNumber> upgradeCosts, int32_t stagesCount,
            std::optional<RequirementMap> requirements,
            std::optional<std::string> requirementsText = std::nullopt);

    // Every part added so far at its full stage count: the requirement of a vehicle's last part.
    RequirementMap AllPartsCompleted() const;

private:
    BigNumber price_;
    std::vector<std::unique_ptr<const VehiclePartGameDesign>> ownedParts_;
    PartList parts_;
};

}  // namespace tankyard
