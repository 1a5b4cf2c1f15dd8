/*
 * Builds a slab-sided vehicle with overlapping wheels as a set of named meshes. Make creates one
 * TankLayout that the local builders and PartShapes share, so the tracks, skirts and full-width
 * superstructure line up. The superstructure constants fix the faces that the front and rear
 * plates are attached to, and TURRET_Z and GUN_Y keep the turret, ring, breech, gun and coaxial
 * gun together. Large fixed parts are modelled in place, while paired and mounted ones are built
 * around an origin and offset in Make.
 */
#include "TigerBlueprint.h"

namespace tankyard {
namespace {

TankLayout Layout() {
    TankLayout layout;
    layout.length = 6.2f;
    layout.width = 3.55f;
    layout.trackWidth = 0.72f;
    layout.bellyY = 0.45f;
    layout.fenderY = 1.2f;
    layout.deckY = 1.95f;
    layout.wheelRadius = 0.4f;
    layout.wheelWidth = 0.14f;
    // Needed because the 0.8 wheel diameter is larger than the 0.6 spacing: in one row neighbours
    // would cut into each other by 0.2, while alternate wheels are 1.2 apart.
    layout.interleaved = true;
    for (int i = 0; i < 8; ++i) {
        layout.wheelZ.push_back(-2.15f + 0.6f * static_cast<float>(i));
    }
    layout.sprocketZ = 2.75f;
    layout.sprocketY = 0.78f;
    layout.idlerZ = -2.75f;
    layout.idlerY = 0.72f;
    layout.sprocketRadius = 0.33f;
    return layout;
}

constexpr float TURRET_Z = -0.1f;
// GUN_Y is 0.43 above the deck, about half the turret's height of 0.88; raising deckY doesn't move
// it.
constexpr float GUN_Y = 2.38f;
// Both faces lie inside the layout's ends at 3.1 and -3.1, which leaves room for the plates
// attached to them.
constexpr float SUPERSTRUCTURE_FRONT = 2.85f;
constexpr float SUPERSTRUCTURE_REAR = -3.0f;

PartMesh TopHull(const TankLayout& l) {
    const float half = l.width * 0.5f;
    MeshBuilder b;
    // The block starts at fender height, so it can span the full width above the tracks. Its rear
    // face leans forward by 0.05 at the top.
    b.Use(Finish::PAINT)
            .Profile({{SUPERSTRUCTURE_REAR, l.fenderY},
                      {SUPERSTRUCTURE_FRONT, l.fenderY},
                      {SUPERSTRUCTURE_FRONT, l.deckY},
                      {SUPERSTRUCTURE_REAR + 0.05f, l.deckY}},
                     -half, half);
    b.Use(Finish::ACCENT)
            .Box({-0.55f, l.deckY + 0.02f, -2.2f}, {0.8f, 0.05f, 1.1f})
            .Box({0.55f, l.deckY + 0.02f, -2.2f}, {0.8f, 0.05f, 1.1f})
            .Box({0.0f, l.deckY + 0.03f, -2.2f}, {0.25f, 0.07f, 0.9f})
            .Cylinder({-0.75f, l.deckY + 0.03f, 2.2f}, Axis::Y, 0.28f, 0.07f, 16)
            .Cylinder({0.75f, l.deckY + 0.03f, 2.2f}, Axis::Y, 0.28f, 0.07f, 16);
    return b.Build();
}

PartMesh FrontPlates(const TankLayout& l) {
    const float half = l.width * 0.5f;
    MeshBuilder b;
    // The upright plate's back is flush with the superstructure, and its outer face is at z =
    // 2.97. The wedge under it reaches further forward but is limited to InnerX on each side, so
    // it stays between the tracks.
    b.Use(Finish::PAINT)
            .Box({0, (l.fenderY + l.deckY) * 0.5f, SUPERSTRUCTURE_FRONT + 0.06f},
                 {l.width, l.deckY - l.fenderY, 0.12f})
            .Profile({{SUPERSTRUCTURE_FRONT - 0.2f, l.fenderY - 0.02f},
                      {l.FrontZ() + 0.15f, l.fenderY - 0.02f},
                      {l.FrontZ() + 0.05f, l.fenderY - 0.22f},
                      {SUPERSTRUCTURE_FRONT - 0.2f, l.fenderY - 0.22f}},
                     -l.InnerX(), l.InnerX());
    // These details are centred at z = 2.99 and dip slightly into the plate's outer face, so no
    // gap shows behind them.
    b.Use(Finish::ACCENT)
            .Box({-0.8f, l.deckY - 0.22f, SUPERSTRUCTURE_FRONT + 0.14f}, {0.55f, 0.18f, 0.08f})
            .Box({-half + 0.2f, l.deckY - 0.1f, SUPERSTRUCTURE_FRONT + 0.14f},
                 {0.14f, 0.14f, 0.1f});
    return b.Build();
}

PartMesh RearPlate(const TankLayout& l) {
    MeshBuilder b;
    // Raising the centre by 0.1 and cutting the height by 0.2 keeps the top edge level with deckY
    // and lifts the bottom edge 0.2 above the belly.
    b.Use(Finish::PAINT)
            .Box({0, (l.bellyY + l.deckY) * 0.5f + 0.1f, SUPERSTRUCTURE_REAR - 0.05f},
                 {l.InnerX() * 2.0f + 0.2f, l.deckY - l.bellyY - 0.2f, 0.1f});
    // The steel pipes are longer than the shrouds that share their axes: they end at y = 2.35
    // against 2.125, so they stick out at the top.
    b.Use(Finish::STEEL)
            .Cylinder({-0.5f, l.deckY + 0.05f, SUPERSTRUCTURE_REAR - 0.2f}, Axis::Y, 0.09f, 0.7f,
                      10)
            .Cylinder({0.5f, l.deckY + 0.05f, SUPERSTRUCTURE_REAR - 0.2f}, Axis::Y, 0.09f, 0.7f,
                      10);
    b.Use(Finish::ACCENT)
            .Cylinder({-0.5f, l.deckY - 0.05f, SUPERSTRUCTURE_REAR - 0.2f}, Axis::Y, 0.16f, 0.45f,
                      14)
            .Cylinder({0.5f, l.deckY - 0.05f, SUPERSTRUCTURE_REAR - 0.2f}, Axis::Y, 0.16f, 0.45f,
                      14)
            .Box({0, l.bellyY + 0.35f, SUPERSTRUCTURE_REAR - 0.15f}, {1.2f, 0.12f, 0.12f});
    return b.Build();
}

PartMesh Turret(const TankLayout& l) {
    MeshBuilder b;
    const float bottom = l.deckY;
    const float top = bottom + 0.88f;
    // Three outlines are stacked from bottom to top, each given by centre, half extents and corner
    // radius. The sides pull in by just 0.02 up to the second outline and then by 0.08 over the
    // last 0.1, which forms a bevelled roof edge.
    b.Use(Finish::PAINT)
            .Loft({{MeshBuilder::RoundedRectangle({0, TURRET_Z - 0.05f}, {1.12f, 1.35f}, 0.75f, 6),
                    bottom},
                   {MeshBuilder::RoundedRectangle({0, TURRET_Z - 0.05f}, {1.1f, 1.33f}, 0.73f, 6),
                    top - 0.1f},
                   {MeshBuilder::RoundedRectangle({0, TURRET_Z - 0.05f}, {1.02f, 1.25f}, 0.68f, 6),
                    top}},
                  false);
    // Still drawn in PAINT, since the builder keeps the last finish. It squares off the rounded
    // front, and its face at TURRET_Z + 1.38 is what the mantlet rests against.
    b.Box({0, bottom + 0.44f, TURRET_Z + 1.28f}, {2.0f, 0.8f, 0.2f});
    // The lid overlaps the top of the cupola by 0.01, and the cupola dips 0.01 into the roof, so
    // both look attached.
    b.Use(Finish::ACCENT)
            .Cylinder({-0.5f, top + 0.12f, TURRET_Z - 0.75f}, Axis::Y, 0.33f, 0.26f, 18)
            .Cylinder({-0.5f, top + 0.26f, TURRET_Z - 0.75f}, Axis::Y, 0.3f, 0.04f, 18)
            .Box({0.45f, top + 0.03f, TURRET_Z + 0.2f}, {0.5f, 0.06f, 0.5f})
            .Box({0, top - 0.35f, TURRET_Z - 1.45f}, {1.3f, 0.35f, 0.3f});
    return b.Build();
}

PartMesh MainGun() {
    MeshBuilder b;
    // The mantlet's back face is at TURRET_Z + 1.38, flush with the turret's front block. The
    // collar and barrel each start inside the piece before them.
    b.Use(Finish::PAINT).Box({0, GUN_Y, TURRET_Z + 1.5f}, {1.45f, 0.72f, 0.24f});
    b.Use(Finish::ACCENT).Box({0, GUN_Y, TURRET_Z + 1.68f}, {0.5f, 0.45f, 0.2f});
    b.Merge(PartShapes::Barrel({0, GUN_Y, TURRET_Z + 1.7f}, 4.1f, 0.09f, true));
    return b.Build();
}

// Modelled for the +x side around the track's centre line, just under the fender. The long panel
// ends up at x = 1.795, just outside the hull side at 1.775, and the two flat pieces carry the
// guard past the hull's ends.
PartMesh SideSkirt(const TankLayout& l) {
    MeshBuilder b;
    b.Use(Finish::ACCENT).Box({l.trackWidth * 0.5f + 0.02f, -0.08f, 0}, {0.03f, 0.18f, 5.7f});
    b.Use(Finish::PAINT)
            .Box({0, 0, l.FrontZ() + 0.1f}, {l.trackWidth + 0.04f, 0.03f, 0.5f})
            .Box({0, 0, l.RearZ() - 0.1f}, {l.trackWidth + 0.04f, 0.03f, 0.4f});
    return b.Build();
}

// Returns two separate pieces for one part, so each gun keeps its own name and position. The
// layout argument is not read; the positions come from the constants.
PartShapes::Pieces MachineGuns(const TankLayout&) {
    MeshBuilder ball;
    ball.Use(Finish::ACCENT).Cylinder({0, 0, 0.05f}, Axis::Z, 0.14f, 0.14f, 14);
    ball.Merge(PartShapes::MachineGun({0, 0, -0.2f}, 0.85f));
    // The ball is built around its own centre and offset to z = 2.95, which sets it into the front
    // plate.
    return {{"Hull Machine Gun", ball.Build(), {0.85f, 1.62f, SUPERSTRUCTURE_FRONT + 0.1f}},
            {"Coaxial Machine Gun",
             PartShapes::MachineGun({0, 0, 0}, 0.7f),
             {0.42f, GUN_Y + 0.05f, TURRET_Z + 1.15f}}};
}

}  // namespace

Blueprint TigerBlueprint::Make() {
    // Comes first, because the offsets below are worked out from it as well as the meshes.
    const TankLayout l = Layout();
    Blueprint blueprint;
    blueprint.palette = StandardPalette(Srgb(196, 170, 108), Srgb(146, 124, 78));
    auto& p = blueprint.parts;
    p["Transmission"] =
            PartShapes::One("Transmission", PartShapes::Transmission({0, 0.8f, 2.3f}, 1.9f));
    p["Engine"] =
            PartShapes::One("Engine", PartShapes::Engine({0, 1.05f, -2.1f}, {1.2f, 0.8f, 1.3f}));
    // The ring lies at deck height under the turret's lower outline and follows the same TURRET_Z.
    p["Turret Base"] =
            PartShapes::One("Turret Base", PartShapes::TurretRing({0, l.deckY, TURRET_Z}, 0.95f));
    p["Ventilation"] = PartShapes::One("Ventilation", PartShapes::Fans({0, 1.62f, -1.2f}, 2, 0.3f));
    p["Suspension"] = PartShapes::One("Suspension", PartShapes::TorsionBars(l));
    p["Driver's Unit"] =
            PartShapes::One("Driver's Unit", PartShapes::DriverUnit({-0.75f, 1.1f, 2.0f}));
    p["Cannon Breech"] = PartShapes::One("Cannon Breech",
                                         PartShapes::Breech({0, GUN_Y, TURRET_Z + 0.55f}, 0.088f));
    // Taken as centre and full size, each radiator spans x = 0.825 to 1.275 and starts at y =
    // 1.225. It can reach past InnerX, 1.055, because it stands above the fender line.
    p["Radiators"] =
            PartShapes::BothSides("Radiator", PartShapes::Radiator({0, 0, 0}, {0.45f, 0.55f, 1.0f}),
                                  {1.05f, 1.5f, -2.1f});
    // The racks also use the space over the tracks, standing 0.02 above the fender line. Their
    // 0.088 is the value given to the breech.
    p["Shells"] = PartShapes::BothSides("Shell Rack",
                                        PartShapes::ShellRack({0, 0, 0}, 2, 8, 0.088f, 0.62f),
                                        {1.35f, l.fenderY + 0.02f, 0.4f});
    p["Fuel Tanks"] = PartShapes::BothSides(
            "Fuel Tank", PartShapes::FuelTank({0, 0, 0}, 0.26f, 0.9f), {0.75f, 0.85f, -1.0f});
    p["Rear Plate"] = PartShapes::One("Rear Plate", RearPlate(l));
    // The offset of 1.15 puts the links just outside the turret wall, which is 1.12 from the
    // centre at its foot.
    p["Track Plates"] = PartShapes::BothSides(
            "Spare Links", PartShapes::SpareTrackLinks({0, 0, 0}, 6, 0.5f, Axis::Z),
            {1.15f, l.deckY + 0.45f, TURRET_Z - 0.1f});
    p["Front Plates"] = PartShapes::One("Front Plates", FrontPlates(l));
    p["Machine Guns"] = MachineGuns(l);
    p["Side Skirts"] = PartShapes::BothSides("Side Skirt", SideSkirt(l),
                                             {l.TrackCentreX(), l.fenderY - 0.02f, 0});
    p["Turret"] = PartShapes::One("Turret", Turret(l));
    p["Bottom Hull"] = PartShapes::One("Bottom Hull", PartShapes::BottomHull(l, 0.55f, 0.3f));
    p["Wheels"] = PartShapes::Wheels(l);
    p["Exterior Attachments"] = PartShapes::BothSides("Stowage", PartShapes::Stowage(4.0f),
                                                      {l.width * 0.5f - 0.25f, l.deckY, -0.2f});
    p["Tracks"] = PartShapes::Tracks(l);
    p["Top Hull"] = PartShapes::One("Top Hull", TopHull(l));
    p["Main Gun"] = PartShapes::One("Main Gun", MainGun());
    return blueprint;
}

}  // namespace tankyard
