#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tankyard {

// Triangle geometry of one mesh, copied out of the package's buffer after every index and range
// was checked. A renderer draws primitive i with material i of its current material set.
struct ContentMesh {
    struct Primitive {
        std::vector<std::array<float, 3>> positions;
        // Empty when the package gives no normals; otherwise one per position.
        std::vector<std::array<float, 3>> normals;
        // Three per triangle, each below positions.size().
        std::vector<uint32_t> indices;
    };

    std::string name;
    std::vector<Primitive> primitives;
};

}  // namespace tankyard
