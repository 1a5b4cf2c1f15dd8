/*
 * Turns solids into triangles and collects them in one primitive per finish. Each solid method
 * reduces its shape to convex polygons or to triangles with ready normals, and passes a rough
 * outward direction along with them. Triangle corrects the winding from that direction and appends
 * to the primitive of the finish last chosen with Use, so Use has to come before the solids it
 * applies to. Build finally merges equal vertices into a new PartMesh and leaves the builder
 * unchanged, so more solids can be added afterwards.
 */
#include "MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace tankyard {
namespace {

// The plain average of the corners, not the centre of area. For a convex shape it lies inside,
// which is what the outward tests need. The list must not be empty, because the sum is divided by
// its size.
glm::vec3 Centroid(const std::vector<glm::vec3>& points) {
    glm::vec3 sum(0.0f);
    for (const glm::vec3& point : points) {
        sum += point;
    }
    return sum / static_cast<float>(points.size());
}

// Newell's method: robust for slightly non-planar quads.
glm::vec3 PolygonNormal(const std::vector<glm::vec3>& polygon) {
    glm::vec3 normal(0.0f);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec3& a = polygon[i];
        const glm::vec3& b = polygon[(i + 1) % polygon.size()];
        // The sum points along the normal and its length is twice the area. The unit square
        // (0,0,0), (1,0,0), (1,1,0), (0,1,0) adds up to (0,0,2), so counter-clockwise order faces
        // the viewer.
        normal += glm::vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                            (a.x - b.x) * (a.y + b.y));
    }
    const float length = glm::length(normal);
    // A polygon without area has no direction; straight up is returned so that no division by zero
    // spreads NaN into the mesh.
    return length > 0.0f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

// Twice the signed area of the triangle o, a, b: positive for a left turn, negative for a right
// turn, zero when the points are in line. (0,0), (1,0), (0,1) gives 1.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A right-handed set of unit vectors: u cross v equals axis, so growing angles run
// counter-clockwise seen from the positive end.
struct CylinderFrame {
    glm::vec3 axis;
    glm::vec3 u;
    glm::vec3 v;
};

CylinderFrame FrameFor(Axis axis) {
    switch (axis) {
        case Axis::X:
            return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        case Axis::Y:
            return {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
        // Z leaves the switch and uses the return below, so the function returns a frame on each
        // path.
        case Axis::Z:
            break;
    }
    return {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
}

}  // namespace

MeshBuilder& MeshBuilder::Use(Finish finish) {
    finish_ = finish;
    return *this;
}

// The map creates the primitive on first use with the default finish, hence the assignment. A
// finish that was chosen but received no solid gets no entry.
PartMesh::Primitive& MeshBuilder::Current() {
    PartMesh::Primitive& primitive = primitives_[finish_];
    primitive.finish = finish_;
    return primitive;
}

// Only the sign of outward against the face matters, so callers may pass an unnormalised or
// slightly tilted vector.
void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 na, glm::vec3 nb,
                           glm::vec3 nc, glm::vec3 outward) {
    // With a = (0,0,0), b = (1,0,0), c = (0,0,1) the cross product is (0,-1,0). If outward is up,
    // the dot product is -1 and b and c change places. Their normals must move with them, or
    // smooth shading would use the wrong corner's normal.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) {
        std::swap(b, c);
        std::swap(nb, nc);
    }
    PartMesh::Primitive& primitive = Current();
    for (const auto& [position, normal] : {std::pair{a, na}, std::pair{b, nb}, std::pair{c, nc}}) {
        // The index is read before the push, so it names the vertex about to be added. Corners are
        // not shared here; Build does that.
        primitive.indices.push_back(static_cast<uint32_t>(primitive.positions.size()));
        primitive.positions.push_back(position);
        primitive.normals.push_back(normal);
    }
}

// Splits the polygon into a fan around its first point, which is right only for convex shapes. A
// quad gives two triangles, and fewer than three points give none.
void MeshBuilder::Flat(const std::vector<glm::vec3>& polygon, glm::vec3 outward) {
    glm::vec3 normal = PolygonNormal(polygon);
    if (glm::dot(normal, outward) < 0.0f) {
        normal = -normal;
    }
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        Triangle(polygon[0], polygon[i], polygon[i + 1], normal, normal, normal, normal);
    }
}

// The corners follow the ring order that Hexahedron expects: four at the bottom, then the four
// above them.
MeshBuilder& MeshBuilder::Box(glm::vec3 centre, glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 c = centre;
    return Hexahedron({c + glm::vec3(-h.x, -h.y, -h.z), c + glm::vec3(h.x, -h.y, -h.z),
                       c + glm::vec3(h.x, -h.y, h.z), c + glm::vec3(-h.x, -h.y, h.z),
                       c + glm::vec3(-h.x, h.y, -h.z), c + glm::vec3(h.x, h.y, -h.z),
                       c + glm::vec3(h.x, h.y, h.z), c + glm::vec3(-h.x, h.y, h.z)});
}

MeshBuilder& MeshBuilder::Hexahedron(const std::array<glm::vec3, 8>& k) {
    const glm::vec3 centre = Centroid({k.begin(), k.end()});
    // Bottom, top, then the sides facing -z, +x, +z and -x for an unmoved box. Neighbours in a row
    // must share an edge of the solid; the direction around the face is free, as Flat corrects it.
    const std::array<std::array<int, 4>, 6> faces{
            {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}};
    for (const auto& face : faces) {
        const std::vector<glm::vec3> polygon{k[face[0]], k[face[1]], k[face[2]], k[face[3]]};
        // From the middle of the solid to the middle of a face is outward as long as the moved
        // corners keep the solid convex.
        Flat(polygon, Centroid(polygon) - centre);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(glm::vec3 centre, Axis axis, float radius, float length,
                                   int segments, float radiusEnd) {
    const CylinderFrame frame = FrameFor(axis);
    const float r0 = radius;
    // A negative end radius, the default, means a straight cylinder.
    const float r1 = radiusEnd < 0.0f ? radius : radiusEnd;
    const glm::vec3 start = centre - frame.axis * (length * 0.5f);
    const glm::vec3 end = centre + frame.axis * (length * 0.5f);
    std::vector<glm::vec3> startCap;
    std::vector<glm::vec3> endCap;
    std::vector<glm::vec3> radial;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                            static_cast<float>(segments);
        radial.push_back(frame.u * std::cos(angle) + frame.v * std::sin(angle));
        startCap.push_back(start + radial.back() * r0);
        endCap.push_back(end + radial.back() * r1);
    }
    for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % segments;
        // A tapered side leans, so its normal gets an axial part of radius difference over length.
        // Going from radius 1 to 0.5 over length 1 gives radial + 0.5 * axis, which is
        // perpendicular to the slope. The length must not be zero.
        const glm::vec3 ni = glm::normalize(radial[i] + frame.axis * ((r0 - r1) / length));
        const glm::vec3 nj = glm::normalize(radial[j] + frame.axis * ((r0 - r1) / length));
        // The sum of both radial directions points through the middle of this side face.
        const glm::vec3 outward = radial[i] + radial[j];
        Triangle(startCap[i], startCap[j], endCap[j], ni, nj, nj, outward);
        Triangle(startCap[i], endCap[j], endCap[i], ni, nj, ni, outward);
    }
    // The caps go through Flat and get their own vertices, so the rim stays a sharp edge beside
    // the smooth side.
    Flat(startCap, -frame.axis);
    Flat(endCap, frame.axis);
    return *this;
}

MeshBuilder& MeshBuilder::Profile(const std::vector<glm::vec2>& zyPoints, float x0, float x1) {
    // The hull makes the order of the points irrelevant and fills in any dents of the outline.
    const std::vector<glm::vec2> hull = ConvexHull(zyPoints);
    std::vector<glm::vec3> left;
    std::vector<glm::vec3> right;
    for (const glm::vec2& point : hull) {
        left.emplace_back(x0, point.y, point.x);
        right.emplace_back(x1, point.y, point.x);
    }
    const glm::vec3 centre = (Centroid(left) + Centroid(right)) * 0.5f;
    // The difference points away from the opposite cap even when x0 is the larger value.
    Flat(left, {x0 - x1, 0, 0});
    Flat(right, {x1 - x0, 0, 0});
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const std::size_t j = (i + 1) % hull.size();
        const std::vector<glm::vec3> side{left[i], left[j], right[j], right[i]};
        Flat(side, Centroid(side) - centre);
    }
    return *this;
}

// Needs at least two sections, each with as many points as the first, and matching points at the
// same index, because point i of one ring is joined to point i of the next.
MeshBuilder& MeshBuilder::Loft(const std::vector<Section>& sections, bool smooth) {
    const std::size_t count = sections.front().xzPoints.size();
    auto point = [&](std::size_t ring, std::size_t i) {
        // The modulo lets callers ask for i + 1 on the last point and get the first one back.
        const glm::vec2 p = sections[ring].xzPoints[i % count];
        return glm::vec3(p.x, sections[ring].y, p.y);
    };
    auto ringCentre = [&](std::size_t ring) {
        glm::vec2 sum(0.0f);
        for (const glm::vec2& p : sections[ring].xzPoints) {
            sum += p;
        }
        sum /= static_cast<float>(count);
        return glm::vec3(sum.x, sections[ring].y, sum.y);
    };
    // Face normals first, so smooth vertex normals can average the faces around them.
    std::vector<std::vector<glm::vec3>> faceNormals(sections.size() - 1,
                                                    std::vector<glm::vec3>(count));
    for (std::size_t ring = 0; ring + 1 < sections.size(); ++ring) {
        // A point on the line between the two ring centres is inside this layer, so it can tell
        // outward from inward even where the stack leans.
        const glm::vec3 axisPoint = (ringCentre(ring) + ringCentre(ring + 1)) * 0.5f;
        for (std::size_t i = 0; i < count; ++i) {
            const std::vector<glm::vec3> quad{point(ring, i), point(ring, i + 1),
                                              point(ring + 1, i + 1), point(ring + 1, i)};
            glm::vec3 normal = PolygonNormal(quad);
            if (glm::dot(normal, Centroid(quad) - axisPoint) < 0.0f) {
                normal = -normal;
            }
            faceNormals[ring][i] = normal;
        }
    }
    auto vertexNormal = [&](std::size_t ring, std::size_t i) {
        glm::vec3 sum(0.0f);
        // The faces above and below the ring; below the first ring the index wraps and is skipped.
        for (std::size_t r : {ring, ring - 1}) {
            if (r < faceNormals.size()) {
                // Face i lies between points i and i + 1, so vertex i touches faces i and i - 1.
                // Adding count first keeps the unsigned index from wrapping at i = 0. Inner rings
                // average four faces, the first and last ring two.
                sum += faceNormals[r][i % count] + faceNormals[r][(i + count - 1) % count];
            }
        }
        return glm::normalize(sum);
    };
    for (std::size_t ring = 0; ring + 1 < sections.size(); ++ring) {
        for (std::size_t i = 0; i < count; ++i) {
            const glm::vec3 a = point(ring, i), b = point(ring, i + 1);
            const glm::vec3 c = point(ring + 1, i + 1), d = point(ring + 1, i);
            const glm::vec3 n = faceNormals[ring][i];
            if (smooth) {
                const glm::vec3 na = vertexNormal(ring, i), nb = vertexNormal(ring, i + 1);
                const glm::vec3 nc = vertexNormal(ring + 1, i + 1), nd = vertexNormal(ring + 1, i);
                Triangle(a, b, c, na, nb, nc, n);
                Triangle(a, c, d, na, nc, nd, n);
            } else {
                // Four separate corners with one normal keep the facets visible.
                Flat({a, b, c, d}, n);
            }
        }
    }
    std::vector<glm::vec3> bottom;
    std::vector<glm::vec3> top;
    for (std::size_t i = 0; i < count; ++i) {
        bottom.push_back(point(0, i));
        top.push_back(point(sections.size() - 1, i));
    }
    // The ends are flat in smooth mode too, and their normals do not enter the side averages.
    Flat(bottom, {0, -1, 0});
    Flat(top, {0, 1, 0});
    return *this;
}

MeshBuilder& MeshBuilder::Belt(const std::vector<glm::vec2>& zyPoints, float thickness, float x0,
                               float x1, float cleatSpacing) {
    const std::vector<glm::vec2> outer = ConvexHull(zyPoints);
    const std::size_t count = outer.size();
    // Outward normals of the counter-clockwise hull's edges, in (z, y).
    std::vector<glm::vec2> edgeNormals;
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2 d = outer[(i + 1) % count] - outer[i];
        // Turning the edge a quarter clockwise gives the outside of a counter-clockwise hull: the
        // bottom edge (1,0) becomes (0,-1).
        edgeNormals.push_back(glm::normalize(glm::vec2(d.y, -d.x)));
    }
    std::vector<glm::vec2> inner;
    for (std::size_t i = 0; i < count; ++i) {
        // The inner corner moves along the bisector of its two edges, so neighbouring inner faces
        // meet without a gap. Between corners the belt is slightly thinner than thickness, more so
        // at sharp turns.
        const glm::vec2 n = glm::normalize(edgeNormals[i] + edgeNormals[(i + count - 1) % count]);
        inner.push_back(outer[i] - n * thickness);
    }
    auto at = [](glm::vec2 p, float x) {
        return glm::vec3(x, p.y, p.x);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % count;
        const glm::vec3 out(0.0f, edgeNormals[i].y, edgeNormals[i].x);
        Flat({at(outer[i], x0), at(outer[j], x0), at(outer[j], x1), at(outer[i], x1)}, out);
        Flat({at(inner[i], x0), at(inner[j], x0), at(inner[j], x1), at(inner[i], x1)}, -out);
        Flat({at(outer[i], x0), at(outer[j], x0), at(inner[j], x0), at(inner[i], x0)},
             {x0 - x1, 0, 0});
        Flat({at(outer[i], x1), at(outer[j], x1), at(inner[j], x1), at(inner[i], x1)},
             {x1 - x0, 0, 0});
    }
    // Cleats stand on the outer surface at equal distances along it.
    const float inset = (x1 - x0) * 0.06f;
    // Both distances are measured around the belt, not per edge, so spacing carries over corners.
    // With spacing 0.17 and edges of 0.1 and 0.3, cleats fall at 0.085 on the first edge and at
    // 0.255, which is 0.155 into the second.
    float nextCleat = cleatSpacing * 0.5f;
    float travelled = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2 start = outer[i];
        const glm::vec2 edge = outer[(i + 1) % count] - start;
        const float length = glm::length(edge);
        const glm::vec2 tangent = edge / length;
        const glm::vec2 lift = edgeNormals[i] * (thickness * 0.4f);
        // cleatSpacing is the step of this loop and must be above zero for it to end.
        for (; nextCleat < travelled + length; nextCleat += cleatSpacing) {
            const glm::vec2 centre = start + tangent * (nextCleat - travelled);
            const glm::vec2 back = centre - tangent * (cleatSpacing * 0.18f);
            const glm::vec2 front = centre + tangent * (cleatSpacing * 0.18f);
            const float a = x0 + inset;
            const float b = x1 - inset;
            Hexahedron({at(back, a), at(back, b), at(front, b), at(front, a), at(back + lift, a),
                        at(back + lift, b), at(front + lift, b), at(front + lift, a)});
        }
        travelled += length;
    }
    return *this;
}

MeshBuilder& MeshBuilder::Merge(const PartMesh& mesh, glm::vec3 offset) {
    for (const PartMesh::Primitive& source : mesh.primitives) {
        PartMesh::Primitive& target = primitives_[source.finish];
        target.finish = source.finish;
        // Taken before the positions are appended. With 24 vertices already present, source index
        // 0 becomes 24.
        const auto base = static_cast<uint32_t>(target.positions.size());
        for (const glm::vec3& position : source.positions) {
            target.positions.push_back(position + offset);
        }
        target.normals.insert(target.normals.end(), source.normals.begin(), source.normals.end());
        for (uint32_t index : source.indices) {
            target.indices.push_back(base + index);
        }
    }
    return *this;
}

PartMesh MeshBuilder::Build() const {
    PartMesh mesh;
    // Walking the fixed list gives the primitive order that PartMesh promises.
    for (Finish finish : ALL_FINISHES) {
        const auto found = primitives_.find(finish);
        if (found == primitives_.end()) {
            continue;
        }
        // Vertices that agree in position and normal are shared, which keeps smooth surfaces
        // and repeated solids small.
        const PartMesh::Primitive& source = found->second;
        PartMesh::Primitive primitive;
        primitive.finish = finish;
        // Keys compare exactly, without tolerance. Corners of a sharp edge have different normals
        // and therefore stay separate.
        std::map<std::array<float, 6>, uint32_t> shared;
        for (uint32_t index : source.indices) {
            const glm::vec3& p = source.positions[index];
            const glm::vec3& n = source.normals[index];
            const std::array<float, 6> key{p.x, p.y, p.z, n.x, n.y, n.z};
            // The new index is offered first; if the key is already known, the entry keeps its old
            // index and nothing is added. Only vertices are saved, the number of indices stays the
            // same.
            const auto [entry, added] =
                    shared.emplace(key, static_cast<uint32_t>(primitive.positions.size()));
            if (added) {
                primitive.positions.push_back(p);
                primitive.normals.push_back(n);
            }
            primitive.indices.push_back(entry->second);
        }
        mesh.primitives.push_back(std::move(primitive));
    }
    return mesh;
}

// Builds the lower chain from left to right, then the upper chain back. For (0,0), (1,0), (2,0),
// (2,2) the point (1,0) is dropped and the other three remain.
std::vector<glm::vec2> MeshBuilder::ConvexHull(std::vector<glm::vec2> points) {
    std::sort(points.begin(), points.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Sorting has put duplicates side by side, which unique relies on.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) {
        return points;
    }
    std::vector<glm::vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (const glm::vec2& p : points) {
        // Removes the last point unless it makes a strict left turn; the equality is what drops
        // points in line.
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) {
            --k;
        }
        hull[k++] = p;
    }
    // Protects the finished lower chain: the upper pass may only remove points it added itself.
    const std::size_t lower = k + 1;
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], *it) <= 0.0f) {
            --k;
        }
        hull[k++] = *it;
    }
    // The upper chain ends on the starting point again, so the repeat is cut off.
    hull.resize(k - 1);
    return hull;
}

// Gives 4 * (cornerSegments + 1) points whatever the size, so rectangles with equal cornerSegments
// fit together as sections of Loft. cornerSegments must be at least 1, since it is a divisor.
std::vector<glm::vec2> MeshBuilder::RoundedRectangle(glm::vec2 centre, glm::vec2 halfSize,
                                                     float radius, int cornerSegments) {
    const std::array<glm::vec2, 4> corners{glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1),
                                           glm::vec2(1, -1)};
    std::vector<glm::vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        // With half size (2,1) and radius 0.5 the first arc is centred on (1.5,0.5) and runs from
        // (2,0.5) to (1.5,1). A radius above the smaller half size would make the arcs cross.
        const glm::vec2 cornerCentre =
                centre + corners[static_cast<std::size_t>(corner)] * (halfSize - glm::vec2(radius));
        for (int i = 0; i <= cornerSegments; ++i) {
            const float angle = std::numbers::pi_v<float> * 0.5f *
                                (static_cast<float>(corner) +
                                 static_cast<float>(i) / static_cast<float>(cornerSegments));
            points.push_back(cornerCentre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return points;
}

}  // namespace tankyard
