#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace tankyard {

namespace engine {
class Mesh;
}

// Triangles uploaded to the GPU: positions and normals, indexed, in ranges drawn one at a time
// (the sub-meshes of an engine mesh, each with its own material).
class GpuMesh {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };

    struct Range {
        std::uint32_t indexStart = 0;
        std::uint32_t indexCount = 0;
    };

    // One range over all indices.
    GpuMesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    GpuMesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
            std::vector<Range> ranges);
    // An engine mesh with its sub-meshes; a mesh without normals faces up.
    explicit GpuMesh(const engine::Mesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // A flat square of the given half size on the XZ plane, facing up.
    static GpuMesh Plane(float halfSize);

    std::size_t RangeCount() const { return ranges.size(); }
    void Draw() const;
    void DrawRange(std::size_t range) const;

private:
    unsigned int vertexArray = 0;
    unsigned int vertexBuffer = 0;
    unsigned int indexBuffer = 0;
    std::vector<Range> ranges;
};

}  // namespace tankyard
