/*
 * Builds a rear-driven vehicle with sloped armour as a set of named meshes. Make creates one
 * TankLayout and passes it to the local builders and the PartShapes helpers, which keeps the
 * running gear and hull in step. The nose, glacis and rear constants are shared by the hull body
 * and the plates laid over it, so a change to one edge moves both. TURRET_Z and GUN_Y do the same
 * for turret, gun and breech. Several details use literal positions worked out against those
 * slopes and need checking when the slopes change.
 */
#include "T34Blueprint.h"

#include <glm/geometric.hpp>

namespace tankyard {
namespace {

TankLayout Layout() {
    TankLayout layout;
    layout.length = 5.9f;
    layout.width = 3.0f;
    layout.trackWidth = 0.5f;
    layout.bellyY = 0.4f;
    layout.fenderY = 1.0f;
    layout.deckY = 1.45f;
    layout.wheelRadius = 0.41f;
    layout.wheelWidth = 0.26f;
    for (int i = 0; i < 5; ++i) {
        // Wheels stand at -2.1, -1.17, -0.24, 0.69 and 1.62. The spacing of 0.93 against a
        // diameter of 0.82 leaves 0.11 between neighbours. No return rollers are set, and Make
        // adds no such part.
        layout.wheelZ.push_back(-2.1f + 0.93f * static_cast<float>(i));
    }
    // Driven from the rear; the idler leads.
    layout.sprocketZ = -2.72f;
    layout.sprocketY = 0.62f;
    layout.idlerZ = 2.62f;
    layout.idlerY = 0.6f;
    layout.sprocketRadius = 0.3f;
    return layout;
}

// Turret outline, gun and breech are all offset from this value, so they move along the hull
// together.
constexpr float TURRET_Z = 0.55f;
constexpr float GUN_Y = 1.82f;
// The glacis runs from the nose edge up and back to the front of the roof.
constexpr float NOSE_Z = 2.95f;
// NOSE_Z and REAR_Z equal plus and minus half of layout.length, written out again; a new length
// has to be entered in both places.
constexpr float NOSE_Y = 0.92f;
constexpr float GLACIS_TOP_Z = 1.7f;
constexpr float REAR_TOP_Z = -2.3f;
constexpr float REAR_Z = -2.95f;

PartMesh TopHull(const TankLayout& l) {
    MeshBuilder b;
    const float sideBottom = l.width * 0.5f;
    const float sideTop = 1.1f;
    // The hull body starts 0.25 behind the nose at fender height. The glacis line there is at
    // about y = 1.03 against the body's 1.0, so the body's lower front edge stays under the plate.
    // The sides lean in from 1.5 to 1.1.
    b.Use(Finish::PAINT)
            .Hexahedron({glm::vec3(-sideBottom, l.fenderY, REAR_Z + 0.25f),
                         glm::vec3(sideBottom, l.fenderY, REAR_Z + 0.25f),
                         glm::vec3(sideBottom, l.fenderY, NOSE_Z - 0.25f),
                         glm::vec3(-sideBottom, l.fenderY, NOSE_Z - 0.25f),
                         glm::vec3(-sideTop, l.deckY, REAR_TOP_Z),
                         glm::vec3(sideTop, l.deckY, REAR_TOP_Z),
                         glm::vec3(sideTop, l.deckY, GLACIS_TOP_Z),
                         glm::vec3(-sideTop, l.deckY, GLACIS_TOP_Z)});
    b.Use(Finish::ACCENT)
            .Box({0, l.deckY + 0.02f, -1.3f}, {0.9f, 0.05f, 0.7f})
            .Cylinder({0.55f, l.deckY + 0.03f, -0.9f}, Axis::Y, 0.14f, 0.06f, 12);
    return b.Build();
}

// A plate lying on a sloped face, its lower edge at (lowZ, lowY) and upper edge at
// (highZ, highY), thickness outwards along the face normal.
PartMesh SlopedPlate(float lowZ, float lowY, float highZ, float highY, float halfWidth,
                     float halfWidthTop, float thickness) {
    // Here the vec2 holds (z, y), not (x, y). The two edges must differ, because a zero-length
    // vector cannot be normalised.
    const glm::vec2 along = glm::normalize(glm::vec2(highZ - lowZ, highY - lowY));
    // Turns the slope by a quarter and picks the side from the direction of lean. For the glacis,
    // along is about (-0.92, 0.39) and the normal (0.39, 0.92), forwards and up; the upper rear
    // plate takes -1 and gets (-0.71, 0.71), backwards and up. Equal z values also take -1.
    const glm::vec2 normal = glm::vec2(along.y, -along.x) * (lowZ > highZ ? 1.0f : -1.0f);
    // out.x is therefore an offset in z and out.y an offset in y, which is how the corners below
    // add them.
    const glm::vec2 out = normal * thickness;
    MeshBuilder b;
    b.Use(Finish::PAINT)
            .Hexahedron({glm::vec3(-halfWidth, lowY, lowZ), glm::vec3(halfWidth, lowY, lowZ),
                         glm::vec3(halfWidth, lowY + out.y, lowZ + out.x),
                         glm::vec3(-halfWidth, lowY + out.y, lowZ + out.x),
                         glm::vec3(-halfWidthTop, highY, highZ),
                         glm::vec3(halfWidthTop, highY, highZ),
                         glm::vec3(halfWidthTop, highY + out.y, highZ + out.x),
                         glm::vec3(-halfWidthTop, highY + out.y, highZ + out.x)});
    return b.Build();
}

PartMesh FrontPlate(const TankLayout& l) {
    MeshBuilder b;
    // Both plates start from the nose edge, so they meet there. This one ends on the hull body's
    // top front edge with the same half width, 1.1.
    b.Merge(SlopedPlate(NOSE_Z, NOSE_Y, GLACIS_TOP_Z, l.deckY, 1.3f, 1.1f, 0.06f));
    b.Merge(SlopedPlate(NOSE_Z, NOSE_Y, NOSE_Z - 0.35f, l.bellyY + 0.1f, 1.0f, 1.0f, 0.06f));
    // The first box sits half sunk in the glacis: at z = 2.2 the face is at y = 1.24, and the
    // plate's thickness raises the surface to about 1.30, the box's centre.
    b.Use(Finish::ACCENT)
            .Box({-0.45f, 1.3f, 2.2f}, {0.5f, 0.12f, 0.35f})
            .Box({0, NOSE_Y + 0.03f, NOSE_Z + 0.02f}, {1.6f, 0.08f, 0.08f});
    return b.Build();
}

PartMesh RearPlate(const TankLayout& l) {
    MeshBuilder b;
    // This plate rises 0.65 over a run of 0.65, a slope of 45 degrees. The round cover below is
    // placed by that: at y = 1.1 the face is at z = -2.65, next to the cover's centre at -2.63.
    b.Merge(SlopedPlate(REAR_Z, 0.8f, REAR_TOP_Z, l.deckY, 1.15f, 1.05f, 0.05f));
    b.Merge(SlopedPlate(REAR_Z, 0.8f, REAR_Z + 0.3f, l.bellyY + 0.05f, 1.0f, 1.0f, 0.05f));
    b.Use(Finish::ACCENT).Cylinder({0, 1.1f, -2.63f}, Axis::Z, 0.3f, 0.08f, 16);
    return b.Build();
}

PartMesh Turret(const TankLayout& l) {
    // Returns the turret's plan as (x, z) points. Front and rear shrink by separate factors so
    // that the two faces can slope differently.
    const auto outline = [](float scale, float rear) {
        std::vector<glm::vec2> points{{0.55f, 1.2f},  {0.95f, 0.6f},   {0.98f, -0.5f},
                                      {0.8f, -1.15f}, {-0.8f, -1.15f}, {-0.98f, -0.5f},
                                      {-0.95f, 0.6f}, {-0.55f, 1.2f}};
        for (glm::vec2& p : points) {
            // Scaling comes before the shift; the other way round, TURRET_Z would be scaled too
            // and the upper outline would slide. Going from bottom to top, the front moves from z
            // = 1.75 to about 1.49, while the rear moves just from -0.6 to about -0.51.
            p = glm::vec2(p.x * scale, (p.y < 0.0f ? p.y * rear : p.y * scale) + TURRET_Z);
        }
        return points;
    };
    MeshBuilder b;
    b.Use(Finish::PAINT)
            .Loft({{outline(1.0f, 1.0f), l.deckY}, {outline(0.78f, 0.92f), l.deckY + 0.72f}},
                  false);
    // The large cylinder is 0.22 high and centred 0.83 above the deck, so its foot rests exactly
    // on the turret roof at 0.72.
    b.Use(Finish::ACCENT)
            .Cylinder({-0.3f, l.deckY + 0.83f, TURRET_Z - 0.35f}, Axis::Y, 0.3f, 0.22f, 16)
            .Box({0.35f, l.deckY + 0.74f, TURRET_Z - 0.2f}, {0.45f, 0.05f, 0.5f})
            .Cylinder({0.3f, l.deckY + 0.75f, TURRET_Z + 0.4f}, Axis::Y, 0.1f, 0.1f, 10);
    return b.Build();
}

PartMesh MainGun() {
    MeshBuilder b;
    // The mantlet, sleeve and barrel overlap along z, so no gap shows between them.
    b.Use(Finish::ACCENT).Cylinder({0, GUN_Y, TURRET_Z + 1.22f}, Axis::X, 0.28f, 0.7f, 18);
    b.Use(Finish::PAINT).Cylinder({0, GUN_Y, TURRET_Z + 1.55f}, Axis::Z, 0.14f, 0.5f, 16, 0.11f);
    b.Merge(PartShapes::Barrel({0, GUN_Y, TURRET_Z + 1.7f}, 3.0f, 0.055f, false));
    return b.Build();
}

PartMesh ChristieSprings(const TankLayout& l) {
    MeshBuilder b;
    for (float z : l.wheelZ) {
        for (int side = -1; side <= 1; side += 2) {
            // Springs stand 0.12 inside the hull wall, while the arms below sit 0.05 outside it at
            // wheel height. Reading wheelZ keeps one pair per wheel and side.
            const float x = static_cast<float>(side) * (l.InnerX() - 0.12f);
            b.Use(Finish::STEEL).Cylinder({x, 0.85f, z + 0.1f}, Axis::Y, 0.09f, 0.6f, 10);
            b.Use(Finish::ACCENT)
                    .Box({static_cast<float>(side) * (l.InnerX() + 0.05f), l.WheelY(), z + 0.15f},
                         {0.12f, 0.12f, 0.4f});
        }
    }
    return b.Build();
}

PartMesh Intake(const TankLayout& l) {
    MeshBuilder b;
    b.Use(Finish::ACCENT).Box({0, l.deckY + 0.04f, -1.95f}, {1.5f, 0.08f, 0.55f});
    b.Use(Finish::STEEL);
    for (int i = 0; i < 8; ++i) {
        // Eight slats run from x = -0.66 to 0.67 on a base that reaches 0.75 each way. Their
        // undersides dip 0.005 into the base, so they don't float.
        b.Box({-0.66f + 0.19f * static_cast<float>(i), l.deckY + 0.09f, -1.95f},
              {0.05f, 0.03f, 0.5f});
    }
    return b.Build();
}

// The literals follow the rear plate: at y = 1.0 its outer surface is near z = -2.82, where the
// collars sit, and the pipes run on through them.
PartMesh Exhaust() {
    MeshBuilder b;
    for (int side = -1; side <= 1; side += 2) {
        b.Use(Finish::STEEL)
                .Cylinder({static_cast<float>(side) * 0.55f, 1.0f, -2.92f}, Axis::Z, 0.08f, 0.3f,
                          12);
        b.Use(Finish::ACCENT)
                .Cylinder({static_cast<float>(side) * 0.55f, 1.0f, -2.83f}, Axis::Z, 0.15f, 0.1f,
                          14);
    }
    return b.Build();
}

PartMesh Dividers(const TankLayout& l) {
    MeshBuilder b;
    // The walls are 0.1 narrower than the space between the tracks, leaving 0.05 each side. The
    // rear one reaches deckY and stands just ahead of the engine.
    b.Use(Finish::PRIMER)
            .Box({0, 0.95f, -1.15f}, {l.InnerX() * 2.0f - 0.1f, 1.0f, 0.04f})
            .Box({0, 0.95f, 1.35f}, {l.InnerX() * 2.0f - 0.1f, 0.6f, 0.04f});
    return b.Build();
}

// Modelled around the drum's centre, because Make offsets the whole piece to the hull side. The
// square straps are 0.43 across a 0.4 drum, so they stand out slightly.
PartMesh SideFuelDrums() {
    MeshBuilder b;
    b.Use(Finish::ACCENT).Cylinder({0, 0, 0}, Axis::Z, 0.2f, 0.75f, 16);
    b.Use(Finish::STEEL)
            .Box({0, 0, -0.22f}, {0.43f, 0.43f, 0.05f})
            .Box({0, 0, 0.22f}, {0.43f, 0.43f, 0.05f});
    b.Merge(PartShapes::Stowage(1.8f), {0, -0.2f, 1.6f});
    return b.Build();
}

}  // namespace

Blueprint T34Blueprint::Make() {
    const TankLayout l = Layout();
    Blueprint blueprint;
    blueprint.palette = StandardPalette(Srgb(86, 104, 58), Srgb(64, 78, 44));
    auto& p = blueprint.parts;
    // The transmission lies at the rear, close to the sprocket at z = -2.72.
    p["Transmission"] =
            PartShapes::One("Transmission", PartShapes::Transmission({0, 0.75f, -2.45f}, 1.8f));
    p["Driver's Unit"] =
            PartShapes::One("Driver's Unit", PartShapes::DriverUnit({-0.5f, 0.8f, 1.75f}));
    p["Suspension"] = PartShapes::One("Suspension", ChristieSprings(l));
    p["Intake"] = PartShapes::One("Intake", Intake(l));
    p["Cannon Breech"] = PartShapes::One("Cannon Breech",
                                         PartShapes::Breech({0, GUN_Y, TURRET_Z + 0.3f}, 0.085f));
    p["Exhaust"] = PartShapes::One("Exhaust", Exhaust());
    p["Engine"] =
            PartShapes::One("Engine", PartShapes::Engine({0, 0.9f, -1.75f}, {1.1f, 0.75f, 1.1f}));
    p["Fuel Tanks"] = PartShapes::BothSides(
            "Fuel Tank", PartShapes::FuelTank({0, 0, 0}, 0.22f, 1.3f), {1.15f, 1.18f, 0.4f});
    p["Shells"] =
            PartShapes::One("Shells", PartShapes::ShellRack({0, 0.45f, 0.4f}, 6, 4, 0.085f, 0.6f));
    // Placed at the glacis, whose face is at about y = 1.20 for z = 2.3.
    p["Machine Gun"] =
            PartShapes::One("Machine Gun", PartShapes::MachineGun({0.55f, 1.22f, 2.3f}, 0.8f));
    p["Radiators"] =
            PartShapes::BothSides("Radiator", PartShapes::Radiator({0, 0, 0}, {0.3f, 0.6f, 1.0f}),
                                  {0.78f, 0.95f, -1.75f});
    p["Dividers"] = PartShapes::One("Dividers", Dividers(l));
    p["Front Plate"] = PartShapes::One("Front Plate", FrontPlate(l));
    p["Rear Plate"] = PartShapes::One("Rear Plate", RearPlate(l));
    p["Turret"] = PartShapes::One("Turret", Turret(l));
    p["Mud Guards"] = PartShapes::Fenders(l, 0.12f);
    p["Bottom Hull"] = PartShapes::One("Bottom Hull", PartShapes::BottomHull(l, 0.4f, 0.3f));
    p["Wheels"] = PartShapes::Wheels(l);
    p["Exterior Attachments"] =
            PartShapes::BothSides("External Fuel Drums", SideFuelDrums(), {1.3f, 1.25f, -1.9f});
    p["Tracks"] = PartShapes::Tracks(l);
    p["Top Hull"] = PartShapes::One("Top Hull", TopHull(l));
    p["Main Gun"] = PartShapes::One("Main Gun", MainGun());
    return blueprint;
}

}  // namespace tankyard
