#pragma once

#include <cstddef>
#include <vector>

#include "content/ContentMaterial.h"
#include "content/ContentMesh.h"
#include "content/ContentNode.h"
#include "design/VehicleType.h"

namespace tankyard {

// A loaded vehicle package as plain data: the tree below the "Vehicle" root node, the meshes
// and the materials they refer to by index. Every index in it has been checked by the loader.
struct ContentPackage {
    VehicleType vehicleType = VehicleType::COMING_SOON;
    std::size_t root = 0;
    std::vector<ContentNode> nodes;
    std::vector<ContentMesh> meshes;
    std::vector<ContentMaterial> materials;

    // The root's children that are parts, in the order the build shop lists them.
    std::vector<std::size_t> PartNodes() const {
        std::vector<std::size_t> parts;
        for (std::size_t child : nodes[root].children) {
            if (nodes[child].part) {
                parts.push_back(child);
            }
        }
        return parts;
    }
};

}  // namespace tankyard
