#include "engine/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace tankyard::engine {

Mesh::Mesh(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
           std::vector<std::uint32_t> indices) {
    SetTriangles(std::move(positions), std::move(normals), std::move(indices));
}

void Mesh::SetTriangles(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
                        std::vector<std::uint32_t> indices) {
    if (!normals.empty() && normals.size() != positions.size()) {
        throw std::invalid_argument("Mesh has " + std::to_string(normals.size()) + " normals for " +
                                    std::to_string(positions.size()) + " positions");
    }
    if (indices.size() % 3 != 0) {
        throw std::invalid_argument("Mesh index count " + std::to_string(indices.size()) +
                                    " is not a multiple of 3");
    }
    const bool inRange = std::all_of(indices.begin(), indices.end(),
                                     [&](std::uint32_t index) { return index < positions.size(); });
    if (!inRange) {
        throw std::invalid_argument("Mesh index beyond its " + std::to_string(positions.size()) +
                                    " positions");
    }
    positions_ = std::move(positions);
    normals_ = std::move(normals);
    indices_ = std::move(indices);
    bounds_ = Bounds::FromPoints(positions_);
}

}  // namespace tankyard::engine
