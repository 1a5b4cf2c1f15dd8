#pragma once

#include <span>
#include <string_view>

#include "design/PartRow.h"
#include "design/VehicleGameDesign.h"

namespace tankyard {

// Builds a vehicle's parts from its table, in row order. The rows carry the ids 1, 2, 3, ... in
// order; a requirement names an earlier part by id and asks for at most its stage count. A row
// that breaks this, or holds an amount that does not read, throws std::invalid_argument naming
// the vehicle, the part and what is wrong with it: the tables are part of the program, so such a
// row is a bug that must not reach a player.
VehicleGameDesign::OwnedParts LoadPartTable(std::string_view vehicleName,
                                            std::span<const PartRow> rows);

}  // namespace tankyard
