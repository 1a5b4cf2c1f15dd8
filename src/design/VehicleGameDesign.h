#pragma once

#include <memory>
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
    using OwnedParts = std::vector<std::unique_ptr<const VehiclePartGameDesign>>;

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
    // The parts in build order, as LoadPartTable makes them from the vehicle's table.
    VehicleGameDesign(BigNumber price, OwnedParts parts);

private:
    static PartList Views(const OwnedParts& parts);

    BigNumber price_;
    OwnedParts ownedParts_;
    PartList parts_;
};

}  // namespace tankyard
