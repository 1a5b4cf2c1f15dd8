/*
 * Takes ownership of a vehicle's finished parts and keeps a second list of plain pointers to them,
 * so callers can read parts without touching ownership.
 */
#include "design/VehicleGameDesign.h"

#include <utility>

namespace tankyard {

// parts_ must be initialised after ownedParts_, from the member and not from the moved-out
// argument. Moving the owning vector leaves the part objects at their addresses.
VehicleGameDesign::VehicleGameDesign(BigNumber price, OwnedParts parts)
    : price_(std::move(price)), ownedParts_(std::move(parts)), parts_(Views(ownedParts_)) {}

VehicleGameDesign::PartList VehicleGameDesign::Views(const OwnedParts& parts) {
    PartList views;
    views.reserve(parts.size());
    for (const auto& part : parts) {
        views.push_back(part.get());
    }
    return views;
}

}  // namespace tankyard
