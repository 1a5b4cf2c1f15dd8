#include "desktop/GpuMesh.h"

#include <cstddef>

#include <epoxy/gl.h>

namespace tankyard {

GpuMesh::GpuMesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices)
    : indexCount(static_cast<int>(indices.size())) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void GpuMesh::Draw() const {
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

GpuMesh GpuMesh::Plane(float halfSize) {
    const glm::vec3 up{0.0F, 1.0F, 0.0F};
    return GpuMesh({{{-halfSize, 0.0F, -halfSize}, up},
                    {{halfSize, 0.0F, -halfSize}, up},
                    {{halfSize, 0.0F, halfSize}, up},
                    {{-halfSize, 0.0F, halfSize}, up}},
                   {0, 2, 1, 0, 3, 2});
}

}  // namespace tankyard
