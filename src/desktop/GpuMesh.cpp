/*
 * Turns an engine mesh or given vertices into GL buffers under one vertex array object, and draws
 * them range by range. The constructors all end in the one taking ranges, which does the upload.
 * Construction, drawing and destruction each need the GL context to be current.
 */
#include "desktop/GpuMesh.h"

#include "engine/Mesh.h"

#include <cstddef>
#include <utility>

#include <epoxy/gl.h>

namespace tankyard {
namespace {

std::vector<GpuMesh::Vertex> VerticesOf(const engine::Mesh& mesh) {
    const auto& positions = mesh.Positions();
    const auto& normals = mesh.Normals();
    std::vector<GpuMesh::Vertex> vertices;
    vertices.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Positions and normals are paired by index, so a mesh that has normals needs at least one
        // for each position.
        vertices.push_back(
                {positions[i], normals.empty() ? glm::vec3(0.0F, 1.0F, 0.0F) : normals[i]});
    }
    return vertices;
}

std::vector<GpuMesh::Range> RangesOf(const engine::Mesh& mesh) {
    std::vector<GpuMesh::Range> ranges;
    for (const auto& subMesh : mesh.SubMeshes()) {
        ranges.push_back({subMesh.indexStart, subMesh.indexCount});
    }
    return ranges;
}

}  // namespace

GpuMesh::GpuMesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices)
    : GpuMesh(vertices, indices, {{0, static_cast<std::uint32_t>(indices.size())}}) {}

GpuMesh::GpuMesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                 std::vector<Range> ranges)
    : ranges(std::move(ranges)) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer);
    // The vertex array object remembers this binding, so it must be bound here and be unbound
    // before the index buffer is; drawing then needs only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Attribute 0 is the position and 1 the normal, which the shaders' input locations must match.
    // Each call also records the vertex buffer bound at that moment.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glBindVertexArray(0);
}

GpuMesh::GpuMesh(const engine::Mesh& mesh)
    : GpuMesh(VerticesOf(mesh), mesh.Indices(), RangesOf(mesh)) {}

GpuMesh::~GpuMesh() {
    // Deleting the name 0 does nothing in GL.
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void GpuMesh::Draw() const {
    for (std::size_t range = 0; range < ranges.size(); ++range) {
        DrawRange(range);
    }
}

void GpuMesh::DrawRange(std::size_t range) const {
    // An index past the last range throws std::out_of_range instead of drawing.
    const Range& drawn = ranges.at(range);
    glBindVertexArray(vertexArray);
    // With an index buffer bound, the pointer argument is a byte offset into it: a range starting
    // at index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(drawn.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(drawn.indexStart * sizeof(std::uint32_t)));
    glBindVertexArray(0);
}

// Both triangles run counter-clockwise seen from above, so their front faces agree with the upward
// normal under GL's default winding. The result is built directly in the caller's object, as the
// class cannot be copied.
GpuMesh GpuMesh::Plane(float halfSize) {
    const glm::vec3 up{0.0F, 1.0F, 0.0F};
    return GpuMesh({{{-halfSize, 0.0F, -halfSize}, up},
                    {{halfSize, 0.0F, -halfSize}, up},
                    {{halfSize, 0.0F, halfSize}, up},
                    {{-halfSize, 0.0F, halfSize}, up}},
                   {0, 2, 1, 0, 3, 2});
}

}  // namespace tankyard
