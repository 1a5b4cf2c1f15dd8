/*
 * Moves both arguments into the members, so the constructor itself copies no parts.
 */
#include "vehicles/VehicleModel.h"

#include <utility>

namespace tankyard {

VehicleModel::VehicleModel(std::vector<VehiclePartModel> parts, std::string icon)
    : icon_(std::move(icon)), parts_(std::move(parts)) {}

}  // namespace tankyard
