#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <vector>

#include "PartMesh.h"

namespace tankyard {

enum class Axis { X, Y, Z };

// Collects simple solids into one PartMesh. Every face is wound counter-clockwise seen from
// outside, so the game's renderer may cull back faces; flat faces get their own vertices so
// edges stay sharp, round sides share smooth normals.
class MeshBuilder {
public:
    // The finish of every solid added after this call.
    MeshBuilder& Use(Finish finish);

    MeshBuilder& Box(glm::vec3 centre, glm::vec3 size);
    // Corners 0-3 are the bottom ring and 4-7 the top ring, each going (-x,-z), (+x,-z),
    // (+x,+z), (-x,+z); moving corners makes wedges, sloped plates and tapered blocks.
    MeshBuilder& Hexahedron(const std::array<glm::vec3, 8>& corners);
    // A cylinder or frustum around an axis through centre; radiusEnd is at the positive end.
    MeshBuilder& Cylinder(glm::vec3 centre, Axis axis, float radius, float length, int segments,
                          float radiusEnd = -1.0f);
    // The convex hull of a side profile given as (z, y) points, extruded from x0 to x1: hulls
    // with sloped fronts and rears in one call.
    MeshBuilder& Profile(const std::vector<glm::vec2>& zyPoints, float x0, float x1);
    // A stack of convex horizontal sections with the same number of (x, z) points at rising
    // heights, closed at both ends: tapered and rounded turrets.
    struct Section {
        std::vector<glm::vec2> xzPoints;
        float y = 0.0f;
    };
    MeshBuilder& Loft(const std::vector<Section>& sections, bool smooth);
    // A closed belt around the convex hull of the given (z, y) points, thickness inward,
    // spanning x0 to x1, with a cleat across it every cleatSpacing: a track around its wheels.
    MeshBuilder& Belt(const std::vector<glm::vec2>& zyPoints, float thickness, float x0, float x1,
                      float cleatSpacing);

    // Appends a mesh built elsewhere, moved by offset, keeping each primitive's finish.
    MeshBuilder& Merge(const PartMesh& mesh, glm::vec3 offset = glm::vec3(0.0f));

    PartMesh Build() const;

    // The convex hull of 2D points, counter-clockwise, without collinear points.
    static std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points);
    // A rounded rectangle of the given half sizes and corner radius, counter-clockwise.
    static std::vector<glm::vec2> RoundedRectangle(glm::vec2 centre, glm::vec2 halfSize,
                                                   float radius, int cornerSegments);

private:
    // A planar convex polygon facing away from inside.
    void Flat(const std::vector<glm::vec3>& polygon, glm::vec3 outward);
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 na, glm::vec3 nb, glm::vec3 nc,
                  glm::vec3 outward);
    PartMesh::Primitive& Current();

    Finish finish_ = Finish::PAINT;
    std::map<Finish, PartMesh::Primitive> primitives_;
};

}  // namespace tankyard
