/*
 * Checks geometry before storing it, so a rejected call throws and leaves the mesh as it was.
 * SetTriangles resets the sub-meshes to one, so a split through SetSubMeshes has to come after it
 * and is checked against the indices then held.
 */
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
    // With no positions, even index 0 is out of range, so only an empty index list passes.
    const bool inRange = std::all_of(indices.begin(), indices.end(),
                                     [&](std::uint32_t index) { return index < positions.size(); });
    if (!inRange) {
        throw std::invalid_argument("Mesh index beyond its " + std::to_string(positions.size()) +
                                    " positions");
    }
    positions_ = std::move(positions);
    normals_ = std::move(normals);
    indices_ = std::move(indices);
    subMeshes_ = {{0, static_cast<std::uint32_t>(indices_.size())}};
    // Reads the member, because the parameter has already been moved from.
    bounds_ = Bounds::FromPoints(positions_);
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
    for (const SubMesh& subMesh : subMeshes) {
        const bool wholeTriangles = subMesh.indexStart % 3 == 0 && subMesh.indexCount % 3 == 0;
        // Subtracting avoids the 32-bit wrap that start + count could have, and the first test
        // keeps the subtraction from going below zero. With 12 indices, start 6 and count 6 fit (6
        // <= 6), but start 9 and count 6 do not (6 > 3).
        const bool inside = subMesh.indexStart <= indices_.size() &&
                            subMesh.indexCount <= indices_.size() - subMesh.indexStart;
        if (!wholeTriangles || !inside) {
            throw std::invalid_argument("Sub-mesh of " + std::to_string(subMesh.indexCount) +
                                        " indices from " + std::to_string(subMesh.indexStart) +
                                        " is not whole triangles within the " +
                                        std::to_string(indices_.size()) + " indices");
        }
    }
    // Reached only once the whole list has passed; an empty list passes too and leaves no
    // sub-meshes.
    subMeshes_ = std::move(subMeshes);
}

}  // namespace tankyard::engine
