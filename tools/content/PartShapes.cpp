/*
 * Models tank parts by adding boxes, cylinders and profiles to a fresh MeshBuilder for each mesh.
 * X runs across the vehicle with left negative, Y up and Z towards the front. Repeated parts such
 * as wheels are modelled around their own origin and returned as named pieces with a position, so
 * one mesh serves many places. Parts that take a centre or rear point have it built into their
 * vertices instead, and One can wrap such a mesh as a piece at zero. A finish stays active until
 * the next Use, so the order of calls within a part decides its materials.
 */
#include "PartShapes.h"

#include <cmath>
#include <numbers>

#include "MeshBuilder.h"

namespace tankyard {
namespace {

// Sides per cylinder, 18 and 36 degrees each. A closed cylinder of n sides costs 4n - 4 triangles,
// so 76 and 36; wheels and shells repeat these many times.
constexpr int ROUND = 20;
constexpr int SMALL_ROUND = 10;

// Appends instead of returning, so several circles can collect in one list for a common hull. The
// starting point is not repeated at the end.
void Circle(std::vector<glm::vec2>& points, glm::vec2 centre, float radius, int segments) {
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                            static_cast<float>(segments);
        points.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
}

// The three cylinders share one axis and grow wider as they get narrower in radius. The disc
// stands out 0.015 and the hub 0.045 beyond the tyre on each side, which keeps their end faces
// from lying in the same plane and flickering.
PartMesh WheelMesh(float radius, float width) {
    MeshBuilder builder;
    builder.Use(Finish::RUBBER).Cylinder({0, 0, 0}, Axis::X, radius, width, ROUND);
    builder.Use(Finish::PAINT).Cylinder({0, 0, 0}, Axis::X, radius * 0.82f, width + 0.03f, ROUND);
    builder.Use(Finish::STEEL)
            .Cylinder({0, 0, 0}, Axis::X, radius * 0.28f, width + 0.09f, SMALL_ROUND);
    return builder.Build();
}

// Used for drive sprockets and idlers alike.
PartMesh SprocketMesh(float radius, float width) {
    MeshBuilder builder;
    builder.Use(Finish::ACCENT).Cylinder({0, 0, 0}, Axis::X, radius, width, ROUND);
    builder.Use(Finish::STEEL)
            .Cylinder({0, 0, 0}, Axis::X, radius * 0.35f, width + 0.1f, SMALL_ROUND);
    for (int i = 0; i < 12; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 12.0f;
        // The blocks are centred on the rim, 30 degrees apart, starting at +Z. They stay parallel
        // to the axes instead of turning with the angle, and take the steel finish still active
        // from the hub.
        builder.Box({0, std::sin(angle) * radius, std::cos(angle) * radius},
                    {width * 0.6f, 0.07f, 0.07f});
    }
    return builder.Build();
}

}  // namespace

// The position is zero because the mesh already holds its place in its vertices.
PartShapes::Pieces PartShapes::One(const std::string& name, PartMesh mesh) {
    return {ProceduralPiece{name, std::move(mesh), glm::vec3(0.0f)}};
}

// rightPosition needs a positive x. Only the position is mirrored, not the mesh, so the +X side of
// the part faces +X on both sides.
PartShapes::Pieces PartShapes::BothSides(const std::string& name, const PartMesh& mesh,
                                         glm::vec3 rightPosition) {
    const glm::vec3 leftPosition(-rightPosition.x, rightPosition.y, rightPosition.z);
    return {ProceduralPiece{name + " Left", mesh, leftPosition},
            ProceduralPiece{name + " Right", mesh, rightPosition}};
}

PartShapes::Pieces PartShapes::Tracks(const TankLayout& layout) {
    std::vector<glm::vec2> points;
    const float t = layout.trackThickness;
    for (float z : layout.wheelZ) {
        // Belt takes the outer surface and adds its thickness inward. Enlarging each circle by t
        // therefore puts the inner surface about on the wheel rims.
        Circle(points, {z, layout.WheelY()}, layout.wheelRadius + t, ROUND);
    }
    Circle(points, {layout.sprocketZ, layout.sprocketY}, layout.sprocketRadius + t, ROUND);
    Circle(points, {layout.idlerZ, layout.idlerY}, layout.sprocketRadius + t, ROUND);
    // The belt follows the convex hull, so a roller shapes the upper run only if it rises above
    // the line between its neighbours; lower ones are simply bridged.
    for (float z : layout.returnRollerZ) {
        Circle(points, {z, layout.ReturnRollerY()}, layout.returnRollerRadius + t, SMALL_ROUND);
    }
    MeshBuilder builder;
    // The belt is centred on x = 0 but its heights and depths are already those of the vehicle,
    // which is why BothSides gets only an x below.
    const float half = layout.trackWidth * 0.5f;
    builder.Use(Finish::STEEL).Belt(points, t, -half, half, 0.17f);
    return BothSides("Track", builder.Build(), {layout.TrackCentreX(), 0, 0});
}

// Each mesh is built once and reused for the pieces on both sides; only the names and positions
// differ.
PartShapes::Pieces PartShapes::Wheels(const TankLayout& layout) {
    const PartMesh wheel = WheelMesh(layout.wheelRadius, layout.wheelWidth);
    const PartMesh sprocket = SprocketMesh(layout.sprocketRadius, layout.trackWidth * 0.5f);
    Pieces pieces;
    for (int side = -1; side <= 1; side += 2) {
        const char* sideName = side < 0 ? "Left" : "Right";
        for (std::size_t i = 0; i < layout.wheelZ.size(); ++i) {
            // Interleaved wheels alternate between an outer and an inner row, 1.3 wheel widths
            // apart. At width 0.2 the offsets are +0.13 and -0.13, which leaves 0.06 between the
            // tyres. Multiplying by side below makes even indices the outer row on both sides.
            const float rowOffset = layout.interleaved
                                            ? (i % 2 == 0 ? 0.5f : -0.5f) * layout.wheelWidth * 1.3f
                                            : 0.0f;
            const float x = static_cast<float>(side) * (layout.TrackCentreX() + rowOffset);
            pieces.push_back({"Road Wheel " + std::string(sideName) + " " + std::to_string(i + 1),
                              wheel,
                              {x, layout.WheelY(), layout.wheelZ[i]}});
        }
        const float x = static_cast<float>(side) * layout.TrackCentreX();
        pieces.push_back({"Drive Sprocket " + std::string(sideName),
                          sprocket,
                          {x, layout.sprocketY, layout.sprocketZ}});
        // The idler shares the sprocket mesh, and so its radius, which is also the radius Tracks
        // uses around the idler.
        pieces.push_back(
                {"Idler " + std::string(sideName), sprocket, {x, layout.idlerY, layout.idlerZ}});
    }
    return pieces;
}

// The axle is twice as wide as the tyre, so it shows on both sides of it. As in Wheels, one mesh
// is shared and the numbering starts at 1 on each side.
PartShapes::Pieces PartShapes::ReturnRollers(const TankLayout& layout) {
    MeshBuilder builder;
    const float r = layout.returnRollerRadius;
    builder.Use(Finish::RUBBER).Cylinder({0, 0, 0}, Axis::X, r, layout.trackWidth * 0.45f, ROUND);
    builder.Use(Finish::STEEL)
            .Cylinder({0.0f, 0, 0}, Axis::X, r * 0.4f, layout.trackWidth * 0.9f, SMALL_ROUND);
    const PartMesh roller = builder.Build();
    Pieces pieces;
    for (int side = -1; side <= 1; side += 2) {
        for (std::size_t i = 0; i < layout.returnRollerZ.size(); ++i) {
            pieces.push_back({std::string("Return Roller ") + (side < 0 ? "Left " : "Right ") +
                                      std::to_string(i + 1),
                              roller,
                              {static_cast<float>(side) * layout.TrackCentreX(),
                               layout.ReturnRollerY(), layout.returnRollerZ[i]}});
        }
    }
    return pieces;
}

PartMesh PartShapes::TorsionBars(const TankLayout& layout) {
    MeshBuilder builder;
    const float barY = layout.bellyY + 0.08f;
    for (std::size_t i = 0; i < layout.wheelZ.size(); ++i) {
        const float z = layout.wheelZ[i];
        // The bar spans the full inner width of the hull, just above the belly.
        builder.Use(Finish::STEEL)
                .Cylinder({0, barY, z}, Axis::X, 0.035f, layout.InnerX() * 2.0f, 8);
        for (int side = -1; side <= 1; side += 2) {
            // The arm is 0.12 wide, so this offset puts its inner face exactly at the end of the
            // bar.
            const float x = static_cast<float>(side) * (layout.InnerX() + 0.06f);
            const float armZ = z + 0.22f;
            // One skewed block bridges the two heights: corners 0, 1, 4 and 5 lie near bar height,
            // 0.22 towards the front, and the other four around the wheel centre. A change to one
            // end must move its four corners together.
            builder.Use(Finish::ACCENT)
                    .Hexahedron({glm::vec3(x - 0.06f, barY - 0.06f, armZ - 0.05f),
                                 glm::vec3(x + 0.06f, barY - 0.06f, armZ - 0.05f),
                                 glm::vec3(x + 0.06f, layout.WheelY() - 0.06f, z - 0.05f),
                                 glm::vec3(x - 0.06f, layout.WheelY() - 0.06f, z - 0.05f),
                                 glm::vec3(x - 0.06f, barY + 0.06f, armZ + 0.05f),
                                 glm::vec3(x + 0.06f, barY + 0.06f, armZ + 0.05f),
                                 glm::vec3(x + 0.06f, layout.WheelY() + 0.06f, z + 0.05f),
                                 glm::vec3(x - 0.06f, layout.WheelY() + 0.06f, z + 0.05f)});
        }
    }
    return builder.Build();
}

// The overhang is added at both ends. The plate is modelled around its own origin, so fenderY is
// the middle of its 0.03 thickness.
PartShapes::Pieces PartShapes::Fenders(const TankLayout& layout, float overhang) {
    MeshBuilder builder;
    const float length = layout.length + 2.0f * overhang;
    builder.Use(Finish::PAINT).Box({0, 0, 0}, {layout.trackWidth + 0.06f, 0.03f, length});
    // The lip hangs 0.1 down from the middle of the plate, flush with its +X edge. With a track
    // width of 0.5 the plate ends at 0.28 and the lip fills 0.26 to 0.28.
    builder.Use(Finish::ACCENT)
            .Box({layout.trackWidth * 0.5f + 0.02f, -0.05f, 0}, {0.02f, 0.1f, length});
    return BothSides("Fender", builder.Build(), {layout.TrackCentreX(), layout.fenderY, 0});
}

PartMesh PartShapes::BottomHull(const TankLayout& layout, float noseRun, float tailRun) {
    const float top = layout.fenderY;
    const float front = layout.FrontZ();
    const float rear = layout.RearZ();
    MeshBuilder builder;
    // Points are (z, y). Profile takes their convex hull, so a point moved inside the outline
    // disappears without any message.
    builder.Use(Finish::PAINT)
            .Profile({{rear + tailRun, layout.bellyY},
                      {front - noseRun, layout.bellyY},
                      {front, top - 0.1f},
                      {front, top},
                      {rear, top},
                      {rear, top - 0.15f}},
                     -layout.InnerX(), layout.InnerX());
    return builder.Build();
}

PartMesh PartShapes::Engine(glm::vec3 centre, glm::vec3 size) {
    MeshBuilder builder;
    // The block has 70 percent of the height and is lowered by 15 percent, so its underside meets
    // the bottom of the given size and its top ends at 0.2 of the height above centre.
    builder.Use(Finish::PRIMER)
            .Box(centre - glm::vec3(0, size.y * 0.15f, 0), size * glm::vec3(0.7f, 0.7f, 1.0f));
    // Two blocks lean outwards to form a V. Their feet sit at 0.3 of the width and their tops
    // reach from 0.3 to 0.5, so the outer edges end exactly at the given width.
    for (int bank = -1; bank <= 1; bank += 2) {
        const float x = centre.x + static_cast<float>(bank) * size.x * 0.3f;
        builder.Use(Finish::ACCENT)
                .Hexahedron({glm::vec3(x - size.x * 0.05f, centre.y, centre.z - size.z * 0.45f),
                             glm::vec3(x + size.x * 0.05f, centre.y, centre.z - size.z * 0.45f),
                             glm::vec3(x + size.x * 0.05f, centre.y, centre.z + size.z * 0.45f),
                             glm::vec3(x - size.x * 0.05f, centre.y, centre.z + size.z * 0.45f),
                             glm::vec3(x + static_cast<float>(bank) * size.x * 0.1f - size.x * 0.1f,
                                       centre.y + size.y * 0.5f, centre.z - size.z * 0.42f),
                             glm::vec3(x + static_cast<float>(bank) * size.x * 0.1f + size.x * 0.1f,
                                       centre.y + size.y * 0.5f, centre.z - size.z * 0.42f),
                             glm::vec3(x + static_cast<float>(bank) * size.x * 0.1f + size.x * 0.1f,
                                       centre.y + size.y * 0.5f, centre.z + size.z * 0.42f),
                             glm::vec3(x + static_cast<float>(bank) * size.x * 0.1f - size.x * 0.1f,
                                       centre.y + size.y * 0.5f, centre.z + size.z * 0.42f)});
    }
    // The upright cylinder fills the space from the block's top to the full height. The other one
    // is attached to the front end and reaches a tenth of size.z beyond the given size, so leave
    // room for it.
    builder.Use(Finish::STEEL)
            .Cylinder({centre.x, centre.y + size.y * 0.35f, centre.z - size.z * 0.2f}, Axis::Y,
                      size.x * 0.12f, size.y * 0.3f, SMALL_ROUND)
            .Cylinder({centre.x, centre.y - size.y * 0.2f, centre.z + size.z * 0.55f}, Axis::Z,
                      size.y * 0.25f, size.z * 0.1f, ROUND);
    return builder.Build();
}

// Only the measures across the vehicle follow width; heights and depths are fixed.
PartMesh PartShapes::Transmission(glm::vec3 centre, float width) {
    MeshBuilder builder;
    builder.Use(Finish::PRIMER).Box(centre, {width * 0.45f, 0.45f, 0.6f});
    builder.Use(Finish::STEEL)
            .Cylinder(centre + glm::vec3(0, -0.05f, 0.05f), Axis::X, 0.16f, width, SMALL_ROUND);
    // The two drums reach out to 0.46 of the width on each side, so the ends of the shaft, at 0.5,
    // stay visible.
    builder.Use(Finish::ACCENT)
            .Cylinder(centre + glm::vec3(-width * 0.4f, -0.05f, 0.05f), Axis::X, 0.28f,
                      width * 0.12f, ROUND)
            .Cylinder(centre + glm::vec3(width * 0.4f, -0.05f, 0.05f), Axis::X, 0.28f,
                      width * 0.12f, ROUND)
            .Cylinder(centre + glm::vec3(0, 0.3f, -0.1f), Axis::Z, 0.1f, 0.5f, SMALL_ROUND);
    return builder.Build();
}

// Here centre is the middle of the underside, not of the volume: the plate starts at its height
// and the rounds stand on top.
PartMesh PartShapes::ShellRack(glm::vec3 centre, int columns, int rows, float calibre,
                               float length) {
    MeshBuilder builder;
    // Cases are 1.24 calibres thick, so this leaves a gap of 0.36 calibres. At calibre 0.1 the
    // spacing is 0.16 and the gap 0.036.
    const float pitch = calibre * 1.6f;
    const float width = pitch * static_cast<float>(columns);
    const float depth = pitch * static_cast<float>(rows);
    builder.Use(Finish::ACCENT)
            .Box(centre + glm::vec3(0, 0.02f, 0), {width + 0.06f, 0.04f, depth + 0.06f});
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            // Half a pitch in and half the width back centres the grid. Three columns at pitch
            // 0.16 stand at -0.16, 0 and 0.16.
            const glm::vec3 base =
                    centre + glm::vec3((static_cast<float>(c) + 0.5f) * pitch - width * 0.5f, 0.04f,
                                       (static_cast<float>(r) + 0.5f) * pitch - depth * 0.5f);
            // The case takes 62 percent of the length and the tapered shell the remaining 38, so
            // the two meet without overlap and add up to length. Change both shares together.
            const float caseLength = length * 0.62f;
            builder.Use(Finish::BRASS)
                    .Cylinder(base + glm::vec3(0, caseLength * 0.5f, 0), Axis::Y, calibre * 0.62f,
                              caseLength, SMALL_ROUND);
            builder.Use(Finish::STEEL)
                    .Cylinder(base + glm::vec3(0, caseLength + length * 0.19f, 0), Axis::Y,
                              calibre * 0.5f, length * 0.38f, SMALL_ROUND, calibre * 0.12f);
        }
    }
    return builder.Build();
}

PartMesh PartShapes::FuelTank(glm::vec3 centre, float radius, float length) {
    MeshBuilder builder;
    builder.Use(Finish::ACCENT).Cylinder(centre, Axis::Z, radius, length, ROUND);
    // The filler is centred on the top of the tank, so half of its 0.12 height is hidden inside.
    // The two supports cross underneath at equal distances from the middle.
    builder.Use(Finish::STEEL)
            .Cylinder(centre + glm::vec3(0, radius, length * 0.3f), Axis::Y, radius * 0.2f, 0.12f,
                      8)
            .Box(centre + glm::vec3(0, -radius * 0.9f, -length * 0.3f),
                 {radius * 1.6f, 0.05f, 0.08f})
            .Box(centre + glm::vec3(0, -radius * 0.9f, length * 0.3f),
                 {radius * 1.6f, 0.05f, 0.08f});
    return builder.Build();
}

PartMesh PartShapes::Radiator(glm::vec3 centre, glm::vec3 size) {
    MeshBuilder builder;
    // Three plates, each 15 percent of the depth. The outer two are shifted by 0.425, and 0.425 +
    // 0.075 = 0.5 makes them end flush with the given size.
    builder.Use(Finish::ACCENT).Box(centre, size * glm::vec3(1.0f, 1.0f, 0.15f));
    builder.Box(centre + glm::vec3(0, 0, size.z * 0.425f), size * glm::vec3(1.0f, 1.0f, 0.15f));
    builder.Box(centre - glm::vec3(0, 0, size.z * 0.425f), size * glm::vec3(1.0f, 1.0f, 0.15f));
    builder.Use(Finish::STEEL);
    const int fins = 9;
    for (int i = 0; i < fins; ++i) {
        // Dividing by fins - 1 puts the first fin at -0.4 and the last at +0.4 of the height, a
        // tenth apart. It needs at least two fins.
        const float y = centre.y - size.y * 0.4f +
                        size.y * 0.8f * static_cast<float>(i) / static_cast<float>(fins - 1);
        builder.Box({centre.x, y, centre.z}, {size.x * 0.9f, 0.02f, size.z * 0.9f});
    }
    return builder.Build();
}

// The measures are fixed and do not follow the vehicle's size. The lowest point is the foot of the
// seat post, 0.47 below centre, so that is the height to place centre above a floor.
PartMesh PartShapes::DriverUnit(glm::vec3 centre) {
    MeshBuilder builder;
    builder.Use(Finish::ACCENT)
            .Box(centre + glm::vec3(0, -0.15f, -0.15f), {0.45f, 0.08f, 0.45f})
            .Box(centre + glm::vec3(0, 0.1f, -0.38f), {0.45f, 0.5f, 0.08f})
            .Box(centre + glm::vec3(0, -0.32f, -0.15f), {0.1f, 0.3f, 0.1f});
    builder.Use(Finish::PRIMER).Box(centre + glm::vec3(0, 0.25f, 0.45f), {0.6f, 0.3f, 0.12f});
    // The levers end 0.3 above centre, and the grips are centred on those ends.
    builder.Use(Finish::STEEL)
            .Cylinder(centre + glm::vec3(-0.15f, 0.05f, 0.2f), Axis::Y, 0.025f, 0.5f, 6)
            .Cylinder(centre + glm::vec3(0.15f, 0.05f, 0.2f), Axis::Y, 0.025f, 0.5f, 6)
            .Box(centre + glm::vec3(-0.15f, 0.3f, 0.2f), {0.08f, 0.06f, 0.06f})
            .Box(centre + glm::vec3(0.15f, 0.3f, 0.2f), {0.08f, 0.06f, 0.06f});
    return builder.Build();
}

PartMesh PartShapes::Breech(glm::vec3 centre, float calibre) {
    // The proportions are modelled for a calibre of 0.088, where the scale is 1; 0.044 halves
    // them. Sizes and offsets both have to carry the factor, or the pieces would drift apart at
    // other calibres.
    const float s = calibre / 0.088f;
    MeshBuilder builder;
    builder.Use(Finish::STEEL).Box(centre, glm::vec3(0.32f, 0.32f, 0.55f) * s);
    // Starts slightly inside the block, at 0.25 against its front face at 0.275, so no gap can
    // show.
    builder.Cylinder(centre + glm::vec3(0, 0, 0.45f * s), Axis::Z, 0.1f * s, 0.4f * s, ROUND);
    // The floor and two walls behind the block form a tray that is open at the top and back. It
    // begins just inside the block's rear face.
    builder.Use(Finish::ACCENT)
            .Cylinder(centre + glm::vec3(-0.12f * s, 0.2f * s, 0.25f * s), Axis::Z, 0.05f * s,
                      0.8f * s, SMALL_ROUND)
            .Cylinder(centre + glm::vec3(0.12f * s, 0.2f * s, 0.25f * s), Axis::Z, 0.05f * s,
                      0.8f * s, SMALL_ROUND)
            .Box(centre + glm::vec3(0, -0.05f * s, -0.55f * s), glm::vec3(0.5f, 0.04f, 0.6f) * s)
            .Box(centre + glm::vec3(-0.25f * s, 0.05f * s, -0.55f * s),
                 glm::vec3(0.03f, 0.25f, 0.6f) * s)
            .Box(centre + glm::vec3(0.25f * s, 0.05f * s, -0.55f * s),
                 glm::vec3(0.03f, 0.25f, 0.6f) * s);
    return builder.Build();
}

// The radius changes only the spread of the parts. The floor hangs 0.65 below the ring at any
// size, so the hull must offer that depth.
PartMesh PartShapes::TurretRing(glm::vec3 centre, float radius) {
    MeshBuilder builder;
    builder.Use(Finish::STEEL).Cylinder(centre, Axis::Y, radius, 0.08f, 32);
    builder.Use(Finish::ACCENT)
            .Cylinder(centre - glm::vec3(0, 0.65f, 0), Axis::Y, radius * 0.9f, 0.04f, 32);
    for (int i = 0; i < 6; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 6.0f;
        // The posts reach from the top of the floor at -0.63 into the ring at -0.01. Their radius
        // of 0.88 stays within the floor's 0.9.
        builder.Box(centre + glm::vec3(std::cos(angle) * radius * 0.88f, -0.32f,
                                       std::sin(angle) * radius * 0.88f),
                    {0.05f, 0.62f, 0.05f});
    }
    builder.Use(Finish::PRIMER)
            .Box(centre + glm::vec3(-radius * 0.4f, -0.45f, -radius * 0.2f), {0.35f, 0.06f, 0.35f})
            .Box(centre + glm::vec3(radius * 0.4f, -0.45f, -radius * 0.2f), {0.35f, 0.06f, 0.35f});
    return builder.Build();
}

// The row is centred on centre and grows to both sides. Neighbours stand 2.4 radii apart, which
// leaves 0.4 radii between housings: two fans sit at -1.2 and +1.2 radii.
PartMesh PartShapes::Fans(glm::vec3 centre, int count, float radius) {
    MeshBuilder builder;
    const float spacing = radius * 2.4f;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 c =
                centre +
                glm::vec3((static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing,
                          0, 0);
        builder.Use(Finish::ACCENT).Cylinder(c, Axis::Y, radius, 0.18f, ROUND);
        builder.Use(Finish::STEEL)
                .Cylinder(c + glm::vec3(0, 0.12f, 0), Axis::Y, radius * 0.3f, 0.1f, SMALL_ROUND);
        for (int blade = 0; blade < 3; ++blade) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(blade) / 3.0f;
            // The housing is a closed cylinder, so the blades must lie on its top face at 0.09 to
            // be seen. They are flat squares placed 120 degrees apart without being turned.
            builder.Box(c + glm::vec3(std::cos(angle), 0, std::sin(angle)) * (radius * 0.55f) +
                                glm::vec3(0, 0.1f, 0),
                        {radius * 0.5f, 0.02f, radius * 0.5f});
        }
    }
    // One shared box below the housings, as wide as the row including half a gap at each end.
    builder.Use(Finish::PRIMER)
            .Box(centre - glm::vec3(0, 0.2f, 0),
                 {spacing * static_cast<float>(count), 0.2f, radius * 2.2f});
    return builder.Build();
}

// The barrel starts at rear and runs towards +Z, so the caller positions it by its rear end and
// not by its middle.
PartMesh PartShapes::Barrel(glm::vec3 rear, float length, float radius, bool muzzleBrake) {
    MeshBuilder builder;
    // The main tube narrows from 1.15 to 0.9 of radius. A thicker sleeve covers the first 24
    // percent, starting from the same rear plane.
    builder.Use(Finish::PAINT)
            .Cylinder(rear + glm::vec3(0, 0, length * 0.5f), Axis::Z, radius * 1.15f, length, ROUND,
                      radius * 0.9f)
            .Cylinder(rear + glm::vec3(0, 0, length * 0.12f), Axis::Z, radius * 1.6f,
                      length * 0.24f, ROUND);
    // The brake starts where the tube ends and adds 3.2 radii to the length: at radius 0.05 the
    // gun becomes 0.16 longer than length.
    if (muzzleBrake) {
        builder.Use(Finish::ACCENT)
                .Cylinder(rear + glm::vec3(0, 0, length + radius * 1.6f), Axis::Z, radius * 1.9f,
                          radius * 3.2f, ROUND)
                .Box(rear + glm::vec3(0, 0, length + radius * 1.6f),
                     {radius * 4.6f, radius * 1.6f, radius * 2.0f});
    }
    // Solids are only added, never cut out, so a thin steel disc on the front face stands for the
    // bore. It has to move forward with the brake or it would be buried inside.
    builder.Use(Finish::STEEL)
            .Cylinder(rear + glm::vec3(0, 0, length + (muzzleBrake ? radius * 3.25f : 0.01f)),
                      Axis::Z, radius * 0.6f, 0.02f, SMALL_ROUND);
    return builder.Build();
}

// The barrel runs from 0.2 to 1.0 of length, so the gun ends exactly at length. Thicknesses are
// fixed; a longer gun only gets slimmer.
PartMesh PartShapes::MachineGun(glm::vec3 rear, float length) {
    MeshBuilder builder;
    builder.Use(Finish::STEEL)
            .Box(rear + glm::vec3(0, 0, length * 0.18f), {0.09f, 0.12f, length * 0.36f})
            .Cylinder(rear + glm::vec3(0, 0.01f, length * 0.6f), Axis::Z, 0.025f, length * 0.8f, 8)
            .Cylinder(rear + glm::vec3(0, 0.01f, length * 0.5f), Axis::Z, 0.045f, length * 0.35f,
                      8);
    builder.Use(Finish::ACCENT)
            .Cylinder(rear + glm::vec3(0, 0.01f, length * 0.36f), Axis::Z, 0.09f, 0.12f,
                      SMALL_ROUND);
    return builder.Build();
}

// Takes no centre: the tools lie just above y = 0 around the origin, and the caller has to move
// the mesh onto a surface. length spreads the items along Z, but most of them keep their own size,
// so a small value pushes them into each other.
PartMesh PartShapes::Stowage(float length) {
    MeshBuilder builder;
    builder.Use(Finish::STEEL)
            .Cylinder({0, 0.04f, length * 0.05f}, Axis::Z, 0.03f, length * 0.6f, 6)
            .Cylinder({0.1f, 0.04f, -length * 0.05f}, Axis::Z, 0.03f, length * 0.6f, 6)
            .Box({-0.05f, 0.03f, length * 0.3f}, {0.12f, 0.03f, 0.5f})
            .Box({-0.05f, 0.03f, length * 0.3f + 0.3f}, {0.2f, 0.03f, 0.15f});
    builder.Use(Finish::ACCENT)
            .Box({0.0f, 0.12f, -length * 0.35f}, {0.35f, 0.24f, 0.6f})
            .Box({0.05f, 0.22f, length * 0.42f}, {0.14f, 0.44f, 0.34f});
    builder.Use(Finish::PAINT)
            .Cylinder({-0.05f, 0.08f, length * 0.05f}, Axis::Z, 0.07f, 1.0f, SMALL_ROUND);
    return builder.Build();
}

// spacing is the distance between the two pipes, so each moves half of it. The wider jacket is
// shorter than the pipe and leaves both pipe ends visible.
PartMesh PartShapes::Exhausts(glm::vec3 centre, float spacing) {
    MeshBuilder builder;
    for (int side = -1; side <= 1; side += 2) {
        const glm::vec3 c = centre + glm::vec3(static_cast<float>(side) * spacing * 0.5f, 0, 0);
        builder.Use(Finish::STEEL).Cylinder(c, Axis::Y, 0.09f, 0.55f, SMALL_ROUND);
        builder.Use(Finish::ACCENT)
                .Cylinder(c + glm::vec3(0, 0.05f, 0), Axis::Y, 0.14f, 0.35f, ROUND);
        // The outlet lies along Z across the upper end of the pipe and overlaps it, which hides
        // the joint.
        builder.Use(Finish::STEEL)
                .Cylinder(c + glm::vec3(0, 0.3f, 0), Axis::Z, 0.06f, 0.2f, SMALL_ROUND);
    }
    return builder.Build();
}

PartMesh PartShapes::SpareTrackLinks(glm::vec3 centre, int links, float width, Axis along) {
    MeshBuilder builder;
    builder.Use(Finish::STEEL);
    // Equals the cleat spacing used in Tracks, so spare links match the running track. With links
    // 0.15 long, 0.02 stays open between them.
    const float pitch = 0.17f;
    for (int i = 0; i < links; ++i) {
        // Centres the row: five links stand at -0.34, -0.17, 0, 0.17 and 0.34.
        const float offset = (static_cast<float>(i) - static_cast<float>(links - 1) * 0.5f) * pitch;
        // Any axis other than X lays the row along Z. In both cases width is the upright measure,
        // so the links stand against a wall and do not lie flat.
        if (along == Axis::X) {
            builder.Box(centre + glm::vec3(offset, 0, 0), {0.15f, width, 0.05f});
        } else {
            builder.Box(centre + glm::vec3(0, 0, offset), {0.05f, width, 0.15f});
        }
    }
    return builder.Build();
}

}  // namespace tankyard
