#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Bounds.h"

namespace tankyard::engine {

// Triangle geometry in object space: positions, optional per-vertex normals, and three indices
// per triangle. The bounds follow the positions. The indices are split into sub-meshes, each
// drawn with the material of the same slot on the renderer.
class Mesh {
public:
    // A run of whole triangles in the index list.
    struct SubMesh {
        std::uint32_t indexStart = 0;
        std::uint32_t indexCount = 0;

        bool operator==(const SubMesh&) const = default;
    };

    Mesh() = default;
    // Throws std::invalid_argument when the data does not describe triangles over these vertices
    // (see SetTriangles), so broken content is refused before it reaches a renderer.
    Mesh(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
         std::vector<std::uint32_t> indices);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<glm::vec3>& Positions() const { return positions_; }
    const std::vector<glm::vec3>& Normals() const { return normals_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    // Replaces all geometry at once, as one sub-mesh. Normals are either empty or one per
    // position; the index count is a multiple of 3 and every index names a position.
    void SetTriangles(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
                      std::vector<std::uint32_t> indices);

    const std::vector<SubMesh>& SubMeshes() const { return subMeshes_; }
    // Throws std::invalid_argument when a sub-mesh is not whole triangles inside the indices.
    void SetSubMeshes(std::vector<SubMesh> subMeshes);

    const Bounds& GetBounds() const { return bounds_; }

private:
    std::string name_;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    Bounds bounds_;
};

}  // namespace tankyard::engine
