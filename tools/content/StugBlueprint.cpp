/*
 * Builds a turretless vehicle as a set of named meshes. Make first fills one TankLayout, then
 * hands it to the local builders and to PartShapes, so hull, tracks and wheels are cut to the same
 * dimensions. The casemate and gun constants tie together pieces that are built separately, such
 * as the breech and the barrel. Some meshes are modelled directly in vehicle coordinates, while
 * others are built around their own origin and placed by an offset in Make.
 */
#include "StugBlueprint.h"

namespace tankyard {
namespace {

TankLayout Layout() {
    TankLayout layout;
    layout.length = 5.4f;
    layout.width = 2.95f;
    layout.trackWidth = 0.4f;
    layout.bellyY = 0.4f;
    layout.fenderY = 1.1f;
    layout.deckY = 1.5f;
    layout.wheelRadius = 0.27f;
    layout.wheelWidth = 0.15f;
    for (int i = 0; i < 6; ++i) {
        // Gives -1.9, -1.14, -0.38, 0.38, 1.14 and 1.9, symmetric about the middle. The 0.76
        // spacing exceeds the 0.54 wheel diameter, so the wheels fit in a single row with 0.22
        // between them.
        layout.wheelZ.push_back(-1.9f + 0.76f * static_cast<float>(i));
    }
    layout.sprocketZ = 2.42f;
    layout.sprocketY = 0.72f;
    layout.idlerZ = -2.48f;
    layout.idlerY = 0.64f;
    layout.sprocketRadius = 0.3f;
    // These three z positions drive the ReturnRollers part; their height follows from the fender
    // and comes to 0.89 here.
    layout.returnRollerZ = {-1.3f, 0.05f, 1.4f};
    layout.returnRollerRadius = 0.1f;
    return layout;
}

// The casemate: a low box with sloped front and sides standing over the fenders.
constexpr float CASEMATE_BOTTOM = 1.38f;
constexpr float CASEMATE_TOP = 1.95f;
constexpr float CASEMATE_FRONT = 1.95f;
constexpr float CASEMATE_TOP_FRONT = 1.3f;
constexpr float CASEMATE_REAR = -0.6f;
// The gun sits off the centre line. The mantlet, barrel and breech read these two values, which
// keeps them on one axis.
constexpr float GUN_X = 0.18f;
constexpr float GUN_Y = 1.62f;

// The side outline is a list of (z, y) points stretched across x. Its top falls from deckY at the
// rear to CASEMATE_BOTTOM at the front, so at the casemate's rear edge the deck is near 1.45 and
// covers the casemate's bottom at 1.38, leaving no gap.
PartMesh TopHull(const TankLayout& l) {
    MeshBuilder b;
    b.Use(Finish::PAINT)
            .Profile({{l.RearZ() - 0.05f, l.fenderY},
                      {l.FrontZ() - 0.2f, l.fenderY},
                      {l.FrontZ() - 0.2f, CASEMATE_BOTTOM},
                      {l.RearZ() + 0.2f, l.deckY},
                      {l.RearZ() - 0.05f, l.deckY - 0.15f}},
                     -l.InnerX() - 0.05f, l.InnerX() + 0.05f);
    // Boxes are given by centre and full size. The first two reach y = 1.50 where the sloping deck
    // is about 1.48, so they show just above it.
    b.Use(Finish::ACCENT)
            .Box({-0.5f, l.deckY - 0.03f, -1.7f}, {0.75f, 0.06f, 1.0f})
            .Box({0.5f, l.deckY - 0.03f, -1.7f}, {0.75f, 0.06f, 1.0f})
            .Box({0, l.deckY - 0.1f, -0.9f}, {1.8f, 0.06f, 0.35f});
    return b.Build();
}

PartMesh Casemate() {
    MeshBuilder b;
    // The first four corners are the bottom and the last four the top, in matching order. The
    // sides lean in from 1.42 to 1.08 and the front leans back from 1.95 to 1.3; the bottom is
    // wide enough to overhang the tracks, whose inner edge is at 1.075.
    b.Use(Finish::PAINT)
            .Hexahedron({glm::vec3(-1.42f, CASEMATE_BOTTOM, CASEMATE_REAR),
                         glm::vec3(1.42f, CASEMATE_BOTTOM, CASEMATE_REAR),
                         glm::vec3(1.42f, CASEMATE_BOTTOM, CASEMATE_FRONT),
                         glm::vec3(-1.42f, CASEMATE_BOTTOM, CASEMATE_FRONT),
                         glm::vec3(-1.08f, CASEMATE_TOP, CASEMATE_REAR + 0.1f),
                         glm::vec3(1.08f, CASEMATE_TOP, CASEMATE_REAR + 0.1f),
                         glm::vec3(1.08f, CASEMATE_TOP, CASEMATE_TOP_FRONT),
                         glm::vec3(-1.08f, CASEMATE_TOP, CASEMATE_TOP_FRONT)});
    b.Use(Finish::ACCENT)
            .Box({-0.45f, CASEMATE_TOP + 0.03f, 0.1f}, {0.6f, 0.06f, 0.7f})
            .Cylinder({-0.6f, CASEMATE_TOP + 0.08f, -0.3f}, Axis::Y, 0.26f, 0.14f, 16)
            .Box({-0.6f, CASEMATE_BOTTOM + 0.28f, CASEMATE_FRONT - 0.28f}, {0.5f, 0.14f, 0.5f});
    return b.Build();
}

// The plate is a bent (z, y) outline about 0.13 thick, furthest forward at z = 2.75 just below the
// fender line. Its inner top edge at 2.52 stays 0.02 ahead of the top hull, which ends at 2.5.
PartMesh FrontPlate(const TankLayout& l) {
    MeshBuilder b;
    b.Use(Finish::PAINT)
            .Profile({{l.FrontZ() - 0.25f, l.bellyY + 0.12f},
                      {l.FrontZ() + 0.05f, l.fenderY - 0.05f},
                      {l.FrontZ() - 0.05f, CASEMATE_BOTTOM},
                      {l.FrontZ() - 0.18f, CASEMATE_BOTTOM},
                      {l.FrontZ() - 0.38f, l.bellyY + 0.12f}},
                     -l.InnerX() - 0.05f, l.InnerX() + 0.05f);
    b.Use(Finish::ACCENT)
            .Box({-0.6f, l.fenderY + 0.05f, l.FrontZ() + 0.02f}, {0.5f, 0.12f, 0.1f})
            .Box({0.6f, l.fenderY + 0.05f, l.FrontZ() + 0.02f}, {0.5f, 0.12f, 0.1f});
    return b.Build();
}

PartMesh RearPlate(const TankLayout& l) {
    MeshBuilder b;
    // The height is 0.1 less than belly to deck, so the plate stops 0.05 short at each end.
    b.Use(Finish::PAINT)
            .Box({0, (l.bellyY + l.deckY) * 0.5f, l.RearZ() - 0.08f},
                 {l.InnerX() * 2.0f + 0.1f, l.deckY - l.bellyY - 0.1f, 0.08f});
    b.Use(Finish::ACCENT).Box({0, l.bellyY + 0.25f, l.RearZ() - 0.14f}, {1.0f, 0.12f, 0.1f});
    return b.Build();
}

// The drum's axis is 0.3 behind RearZ; with radius 0.16 its front reaches z = -2.84, just clear of
// the rear plate's outer face at -2.82. The two short pipes bridge that gap, and the thin rod
// through the drum is 0.2 longer, so it shows at both ends.
PartMesh Exhaust(const TankLayout& l) {
    MeshBuilder b;
    b.Use(Finish::ACCENT).Cylinder({0, 1.05f, l.RearZ() - 0.3f}, Axis::X, 0.16f, 1.3f, 16);
    b.Use(Finish::STEEL)
            .Cylinder({-0.45f, 1.05f, l.RearZ() - 0.2f}, Axis::Z, 0.06f, 0.25f, 10)
            .Cylinder({0.45f, 1.05f, l.RearZ() - 0.2f}, Axis::Z, 0.06f, 0.25f, 10)
            .Cylinder({0, 1.05f, l.RearZ() - 0.3f}, Axis::X, 0.07f, 1.5f, 10);
    return b.Build();
}

PartMesh MainGun() {
    MeshBuilder b;
    // This block reaches back inside the casemate, so its sloped front face leaves no opening
    // around the gun.
    b.Use(Finish::PAINT).Box({GUN_X, GUN_Y, CASEMATE_FRONT - 0.25f}, {0.7f, 0.42f, 0.5f});
    b.Use(Finish::ACCENT)
            .Cylinder({GUN_X, GUN_Y, CASEMATE_FRONT + 0.12f}, Axis::Z, 0.16f, 0.3f, 16, 0.12f);
    b.Merge(PartShapes::Barrel({GUN_X, GUN_Y, CASEMATE_FRONT + 0.2f}, 3.3f, 0.055f, true));
    return b.Build();
}

// Built with y = 0 at the foot of the mount, since Make places the piece at CASEMATE_TOP. The post
// spans 0 to 0.16 and the gun starts at 0.2.
PartMesh RoofMachineGun() {
    MeshBuilder b;
    b.Use(Finish::ACCENT)
            .Box({0, 0.2f, 0.35f}, {0.6f, 0.35f, 0.03f})
            .Cylinder({0, 0.08f, 0}, Axis::Y, 0.03f, 0.16f, 6);
    b.Merge(PartShapes::MachineGun({0, 0.2f, -0.25f}, 0.9f));
    return b.Build();
}

}  // namespace

Blueprint StugBlueprint::Make() {
    const TankLayout l = Layout();
    Blueprint blueprint;
    blueprint.palette = StandardPalette(Srgb(98, 104, 108), Srgb(72, 77, 81));
    auto& p = blueprint.parts;
    // The breech repeats GUN_X and GUN_Y to stay in line with the barrel, and takes the same 0.075
    // that the shell rack is given.
    p["Cannon Breech"] =
            PartShapes::One("Cannon Breech", PartShapes::Breech({GUN_X, GUN_Y, 0.9f}, 0.075f));
    p["Fuel Tank"] =
            PartShapes::One("Fuel Tank", PartShapes::FuelTank({0, 0.8f, -0.9f}, 0.28f, 0.9f));
    p["Driver's Unit"] =
            PartShapes::One("Driver's Unit", PartShapes::DriverUnit({-0.6f, 0.95f, 1.6f}));
    p["Exhaust"] = PartShapes::One("Exhaust", Exhaust(l));
    p["Transmission"] =
            PartShapes::One("Transmission", PartShapes::Transmission({0, 0.8f, 2.05f}, 1.7f));
    p["Engine"] =
            PartShapes::One("Engine", PartShapes::Engine({0, 0.95f, -1.75f}, {1.1f, 0.75f, 1.1f}));
    p["Radiator"] = PartShapes::BothSides(
            "Radiator", PartShapes::Radiator({0, 0, 0}, {0.3f, 0.5f, 0.8f}), {0.75f, 1.05f, -1.8f});
    // The rack is built at the origin and offset to stand 0.02 above the casemate's bottom.
    p["Shells"] = PartShapes::BothSides("Shell Rack",
                                        PartShapes::ShellRack({0, 0, 0}, 2, 5, 0.075f, 0.5f),
                                        {0.82f, CASEMATE_BOTTOM + 0.02f, 0.4f});
    p["Turret Basket"] = PartShapes::One("Turret Basket",
                                         PartShapes::TurretRing({0, CASEMATE_BOTTOM, 0.5f}, 0.75f));
    p["Machine Gun"] = {{"Machine Gun", RoofMachineGun(), {-0.2f, CASEMATE_TOP, 0.4f}}};
    p["Suspension"] = PartShapes::One("Suspension", PartShapes::TorsionBars(l));
    p["Rear Plate"] = PartShapes::One("Rear Plate", RearPlate(l));
    p["Front Plate"] = PartShapes::One("Front Plate", FrontPlate(l));
    p["Rollers"] = PartShapes::ReturnRollers(l);
    p["Fenders"] = PartShapes::Fenders(l, 0.2f);
    p["Bottom Hull"] = PartShapes::One("Bottom Hull", PartShapes::BottomHull(l, 0.4f, 0.3f));
    p["Casemate"] = PartShapes::One("Casemate", Casemate());
    p["Wheels"] = PartShapes::Wheels(l);
    p["Exterior Attachments"] = PartShapes::BothSides("Stowage", PartShapes::Stowage(3.0f),
                                                      {l.TrackCentreX(), l.fenderY + 0.02f, -1.2f});
    p["Top Hull"] = PartShapes::One("Top Hull", TopHull(l));
    p["Tracks"] = PartShapes::Tracks(l);
    p["Main Gun"] = PartShapes::One("Main Gun", MainGun());
    return blueprint;
}

}  // namespace tankyard
