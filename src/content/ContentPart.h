#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "design/VehicleType.h"

namespace tankyard {

// What a node tells the game about the vehicle part it shows. A node with a mesh is a material
// part: it owns the stage material sets and the dissolve range. A node without a mesh is an
// aggregate whose child part nodes carry the same id and vehicle type.
struct ContentPart {
    int32_t id = 0;
    VehicleType vehicleType = VehicleType::COMING_SOON;
    // Set 0: nothing built, set 1: under construction, last set: finished. Each set holds one
    // material index per primitive of the node's mesh.
    std::vector<std::vector<std::size_t>> stageMaterials;
    std::optional<float> minDissolve;
    std::optional<float> maxDissolve;
};

}  // namespace tankyard
