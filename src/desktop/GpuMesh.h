#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace tankyard {

// Triangles uploaded to the GPU: positions and normals, indexed. The lit shader of
// SceneRenderer draws any of these, so a mesh of the engine's rendering data only needs to be
// turned into one.
class GpuMesh {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };

    GpuMesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;

    // A flat square of the given half size on the XZ plane, facing up.
    static GpuMesh Plane(float halfSize);

private:
    unsigned int vertexArray = 0;
    unsigned int vertexBuffer = 0;
    unsigned int indexBuffer = 0;
    int indexCount = 0;
};

}  // namespace tankyard
