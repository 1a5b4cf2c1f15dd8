#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentPart.h"

namespace tankyard {

// One node of a package's tree. The transform is relative to the parent, a column-major 4x4
// matrix as in glTF.
struct ContentNode {
    std::string name;
    std::array<float, 16> localTransform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::optional<std::size_t> mesh;
    std::vector<std::size_t> children;
    std::optional<ContentPart> part;
};

}  // namespace tankyard
