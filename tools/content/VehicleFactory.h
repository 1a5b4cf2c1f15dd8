#pragma once

#include "ProceduralVehicle.h"
#include "design/VehicleGameDesign.h"

namespace tankyard {

// Builds a vehicle's procedural model from its design: the part names and ids come from the
// design, the geometry from the vehicle's blueprint.
class VehicleFactory {
public:
    VehicleFactory() = delete;

    // Throws std::runtime_error when the blueprint and the design's part names disagree, so a
    // renamed part can never ship without geometry.
    static ProceduralVehicle Build(const VehicleGameDesign& design);
};

}  // namespace tankyard
