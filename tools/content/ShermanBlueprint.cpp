/*
 * Describes one tank as a palette and a set of named parts, built from generic shapes and from
 * meshes made here. A single layout is created first and passed to the builders that depend on the
 * running gear or hull size, so those parts agree with each other. Meshes are either modelled
 * directly in vehicle coordinates or around a local origin and placed by a piece position; mixing
 * the two would offset a part twice. The front is +z, the left side is -x, and lengths are in
 * metres.
 */
#include "ShermanBlueprint.h"

namespace tankyard {
namespace {

// Bogie centres from rear to front. The layout derives wheels and return rollers from them, and
// Bogies() places its meshes at them, so all three move together.
constexpr float BOGIE_Z[] = {-1.75f, -0.05f, 1.65f};
// Distance along z from a bogie's centre to each of its two wheels, and also where the bogie's
// arms end.
constexpr float BOGIE_HALF_SPAN = 0.39f;

TankLayout Layout() {
    TankLayout layout;
    layout.length = 5.85f;
    layout.width = 2.62f;
    layout.trackWidth = 0.42f;
    layout.bellyY = 0.45f;
    layout.fenderY = 1.3f;
    layout.deckY = 2.0f;
    layout.wheelRadius = 0.255f;
    layout.wheelWidth = 0.18f;
    // Adds two wheels per bogie, which keeps the list in rear to front order: -2.14, -1.36, -0.44,
    // 0.34, 1.26, 2.04.
    for (float z : BOGIE_Z) {
        layout.wheelZ.push_back(z - BOGIE_HALF_SPAN);
        layout.wheelZ.push_back(z + BOGIE_HALF_SPAN);
    }
    layout.sprocketZ = 2.62f;
    layout.sprocketY = 0.92f;
    layout.idlerZ = -2.72f;
    layout.idlerY = 0.42f;
    layout.sprocketRadius = 0.3f;
    for (float z : BOGIE_Z) {
        // The same -0.15 offset is used for the roller bracket in Bogies(); change both together.
        layout.returnRollerZ.push_back(z - 0.15f);
    }
    layout.returnRollerRadius = 0.1f;
    return layout;
}

// The turret's centre along z. The gun, breech, turret ring and roof machine gun are placed
// relative to it, so moving the turret takes them along.
constexpr float TURRET_Z = -0.15f;
// Height of the gun's axis, shared by the barrel, its shield and the breech.
constexpr float GUN_Y = 2.42f;

// Horizontal sections of the upper hull: the front runs back with height, which makes the
// glacis, and the shoulders round off towards the roof.
struct HullSection {
    // The height of the section; front and rear are z coordinates, not lengths.
    float y;
    float front;
    float rear;
    float halfWidth;
    float radius;
};
// Ordered from bottom to top. FrontPlate() takes the first and the fourth entry as the ends of the
// glacis, so adding or removing a section means adjusting its index too. The lowest and highest y
// repeat the layout's fenderY and deckY, and 1.31 is half its width.
constexpr HullSection HULL[] = {{1.3f, 2.52f, -2.9f, 1.31f, 0.2f},
                                {1.72f, 1.9f, -2.88f, 1.31f, 0.3f},
                                {1.9f, 1.52f, -2.8f, 1.22f, 0.4f},
                                {2.0f, 1.3f, -2.66f, 1.06f, 0.45f}};

PartMesh TopHull() {
    std::vector<MeshBuilder::Section> sections;
    for (const HullSection& s : HULL) {
        // Turns the front and rear ends into a centre and a half length: 2.52 and -2.9 give a
        // centre of -0.19 and a half length of 2.71.
        sections.push_back({MeshBuilder::RoundedRectangle({0, (s.front + s.rear) * 0.5f},
                                                          {s.halfWidth, (s.front - s.rear) * 0.5f},
                                                          s.radius, 4),
                            s.y});
    }
    MeshBuilder b;
    b.Use(Finish::PAINT).Loft(sections, true);
    b.Use(Finish::ACCENT)
            .Box({0, 2.02f, -2.0f}, {1.5f, 0.05f, 0.9f})
            .Cylinder({0.55f, 2.02f, 0.95f}, Axis::Y, 0.2f, 0.06f, 14);
    return b.Build();
}

// Takes its lower and upper edges from the hull sections, so it follows a change of the glacis
// slope. The corners go back left, back right, front right, front left, first for the bottom and
// then for the top; the other hexahedra here keep this order.
PartMesh FrontPlate() {
    const HullSection& low = HULL[0];
    const HullSection& high = HULL[3];
    MeshBuilder b;
    b.Use(Finish::PAINT)
            .Hexahedron({glm::vec3(-1.05f, low.y + 0.02f, low.front - 0.02f),
                         glm::vec3(1.05f, low.y + 0.02f, low.front - 0.02f),
                         glm::vec3(1.05f, low.y + 0.05f, low.front + 0.05f),
                         glm::vec3(-1.05f, low.y + 0.05f, low.front + 0.05f),
                         glm::vec3(-0.85f, high.y - 0.04f, high.front - 0.02f),
                         glm::vec3(0.85f, high.y - 0.04f, high.front - 0.02f),
                         glm::vec3(0.85f, high.y - 0.01f, high.front + 0.05f),
                         glm::vec3(-0.85f, high.y - 0.01f, high.front + 0.05f)});
    // The driver's and co-driver's hoods stand out of the glacis.
    for (int side = -1; side <= 1; side += 2) {
        const float x = static_cast<float>(side) * 0.5f;
        b.Use(Finish::PAINT).Box({x, 1.92f, 1.52f}, {0.55f, 0.22f, 0.4f});
        // The lid starts at y = 2.02, slightly below the hood's top at 2.03, so no gap shows
        // between them.
        b.Use(Finish::ACCENT).Box({x, 2.04f, 1.48f}, {0.45f, 0.04f, 0.32f});
    }
    return b.Build();
}

// Leans outwards with height: the outer face runs from z = -2.88 at the bottom to -2.95 at the
// top, with a constant depth of 0.08.
PartMesh RearPlate(const TankLayout& l) {
    MeshBuilder b;
    b.Use(Finish::PAINT)
            .Hexahedron({glm::vec3(-1.05f, l.bellyY + 0.1f, -2.88f),
                         glm::vec3(1.05f, l.bellyY + 0.1f, -2.88f),
                         glm::vec3(1.05f, l.bellyY + 0.1f, -2.8f),
                         glm::vec3(-1.05f, l.bellyY + 0.1f, -2.8f),
                         glm::vec3(-1.05f, 1.95f, -2.95f), glm::vec3(1.05f, 1.95f, -2.95f),
                         glm::vec3(1.05f, 1.95f, -2.87f), glm::vec3(-1.05f, 1.95f, -2.87f)});
    b.Use(Finish::ACCENT)
            .Box({0, 1.45f, -2.95f}, {1.4f, 0.5f, 0.06f})
            .Box({-0.7f, 0.65f, -2.92f}, {0.15f, 0.15f, 0.15f})
            .Box({0.7f, 0.65f, -2.92f}, {0.15f, 0.15f, 0.15f});
    return b.Build();
}

// Extends the generic tub with parts that depend on InnerX(). The nose cylinder ends 0.15 beyond
// it on each side, and the end discs begin at 0.13, overlapping the nose by 0.02.
PartMesh BottomHull(const TankLayout& l) {
    MeshBuilder b;
    b.Merge(PartShapes::BottomHull(l, 0.75f, 0.3f));
    // The rounded cast nose over the final drives.
    b.Use(Finish::PAINT).Cylinder({0, 0.86f, 2.56f}, Axis::X, 0.5f, l.InnerX() * 2.0f + 0.3f, 24);
    b.Use(Finish::ACCENT)
            .Cylinder({-l.InnerX() - 0.18f, 0.86f, 2.56f}, Axis::X, 0.34f, 0.1f, 18)
            .Cylinder({l.InnerX() + 0.18f, 0.86f, 2.56f}, Axis::X, 0.34f, 0.1f, 18);
    return b.Build();
}

// Lofts rings from the deck upwards, each centred on TURRET_Z and given by its half extents.
PartMesh Turret() {
    struct Ring {
        float y;
        float halfX;
        float halfZ;
    };
    constexpr Ring RINGS[] = {{2.0f, 0.95f, 1.05f},
                              {2.35f, 0.97f, 1.06f},
                              {2.6f, 0.88f, 0.95f},
                              {2.76f, 0.68f, 0.74f},
                              {2.84f, 0.42f, 0.46f}};
    std::vector<MeshBuilder::Section> sections;
    for (const Ring& ring : RINGS) {
        // A corner radius of 92% of the smaller half extent makes the outline nearly oval while
        // staying below the limit at which the corners would meet. The first ring gets 0.95 * 0.92
        // = 0.874.
        sections.push_back(
                {MeshBuilder::RoundedRectangle({0, TURRET_Z}, {ring.halfX, ring.halfZ},
                                               std::min(ring.halfX, ring.halfZ) * 0.92f, 5),
                 ring.y});
    }
    MeshBuilder b;
    b.Use(Finish::PAINT).Loft(sections, true);
    b.Use(Finish::ACCENT)
            .Cylinder({0.35f, 2.9f, TURRET_Z - 0.3f}, Axis::Y, 0.3f, 0.16f, 18)
            .Box({-0.4f, 2.83f, TURRET_Z - 0.1f}, {0.4f, 0.05f, 0.5f})
            .Box({0, 2.35f, TURRET_Z - 1.05f}, {0.9f, 0.3f, 0.2f});
    return b.Build();
}

// The pieces overlap along z so that they look joined: measured from TURRET_Z, the shield covers
// 0.97 to 1.19, the block 1.15 to 1.35, and the barrel starts at 1.3. With its length of 2.7 the
// barrel ends at z = 3.85.
PartMesh MainGun() {
    MeshBuilder b;
    b.Use(Finish::ACCENT).Box({0, GUN_Y, TURRET_Z + 1.08f}, {0.95f, 0.5f, 0.22f});
    b.Use(Finish::PAINT).Box({0, GUN_Y, TURRET_Z + 1.25f}, {0.35f, 0.3f, 0.2f});
    b.Merge(PartShapes::Barrel({0, GUN_Y, TURRET_Z + 1.3f}, 2.7f, 0.058f, false));
    return b.Build();
}

// Builds one mesh around x = 0 and z = 0 and repeats it for three bogies on each side. Its heights
// are already vehicle coordinates, which is why the piece positions have y = 0.
PartShapes::Pieces Bogies(const TankLayout& l) {
    MeshBuilder b;
    b.Use(Finish::ACCENT).Box({0, l.WheelY() + 0.22f, 0}, {0.2f, 0.36f, 0.5f});
    // Two arms slope from the wheels up to the middle, and a bracket reaches from the top of the
    // central block, at WheelY() + 0.4, to the return roller. The rollers must be higher than
    // that, or the bracket's height turns negative.
    b.Use(Finish::PAINT)
            .Hexahedron({glm::vec3(-0.05f, l.WheelY() - 0.04f, -BOGIE_HALF_SPAN),
                         glm::vec3(0.05f, l.WheelY() - 0.04f, -BOGIE_HALF_SPAN),
                         glm::vec3(0.05f, l.WheelY() + 0.1f, -0.05f),
                         glm::vec3(-0.05f, l.WheelY() + 0.1f, -0.05f),
                         glm::vec3(-0.05f, l.WheelY() + 0.04f, -BOGIE_HALF_SPAN),
                         glm::vec3(0.05f, l.WheelY() + 0.04f, -BOGIE_HALF_SPAN),
                         glm::vec3(0.05f, l.WheelY() + 0.2f, -0.05f),
                         glm::vec3(-0.05f, l.WheelY() + 0.2f, -0.05f)})
            .Hexahedron({glm::vec3(-0.05f, l.WheelY() + 0.1f, 0.05f),
                         glm::vec3(0.05f, l.WheelY() + 0.1f, 0.05f),
                         glm::vec3(0.05f, l.WheelY() - 0.04f, BOGIE_HALF_SPAN),
                         glm::vec3(-0.05f, l.WheelY() - 0.04f, BOGIE_HALF_SPAN),
                         glm::vec3(-0.05f, l.WheelY() + 0.2f, 0.05f),
                         glm::vec3(0.05f, l.WheelY() + 0.2f, 0.05f),
                         glm::vec3(0.05f, l.WheelY() + 0.04f, BOGIE_HALF_SPAN),
                         glm::vec3(-0.05f, l.WheelY() + 0.04f, BOGIE_HALF_SPAN)})
            .Box({0, (l.WheelY() + 0.4f + l.ReturnRollerY()) * 0.5f, -0.15f},
                 {0.08f, l.ReturnRollerY() - l.WheelY() - 0.4f, 0.1f});
    b.Use(Finish::STEEL)
            .Cylinder({0, l.WheelY() + 0.2f, -0.12f}, Axis::Y, 0.06f, 0.3f, 8)
            .Cylinder({0, l.WheelY() + 0.2f, 0.12f}, Axis::Y, 0.06f, 0.3f, 8);
    const PartMesh bogie = b.Build();
    PartShapes::Pieces pieces;
    for (int side = -1; side <= 1; side += 2) {
        for (std::size_t i = 0; i < std::size(BOGIE_Z); ++i) {
            // Numbers start at 1 with the rearmost bogie, as BOGIE_Z runs forwards.
            pieces.push_back({std::string("Bogie ") + (side < 0 ? "Left " : "Right ") +
                                      std::to_string(i + 1),
                              bogie,
                              {static_cast<float>(side) * l.TrackCentreX(), 0, BOGIE_Z[i]}});
        }
    }
    return pieces;
}

// Each gun is modelled around its own mount, with the rear end behind the origin, and then moved
// into place. The bow mount at y = 1.62 and z = 2.02 lies close to the hull front, which is at
// about z = 2.05 at that height.
PartShapes::Pieces MachineGuns() {
    MeshBuilder ball;
    ball.Use(Finish::ACCENT).Cylinder({0, 0, 0.05f}, Axis::Z, 0.12f, 0.12f, 14);
    ball.Merge(PartShapes::MachineGun({0, 0, -0.2f}, 0.8f));
    MeshBuilder heavy;
    heavy.Use(Finish::STEEL).Cylinder({0, 0.25f, 0}, Axis::Y, 0.03f, 0.5f, 6);
    heavy.Merge(PartShapes::MachineGun({0, 0.52f, -0.3f}, 1.3f));
    return {{"Bow Machine Gun", ball.Build(), {0.55f, 1.62f, 2.02f}},
            {"Roof Machine Gun", heavy.Build(), {0.45f, 2.82f, TURRET_Z - 0.75f}}};
}

// Built around the origin and symmetric in x, so the same mesh fits both sides without mirroring.
PartMesh Skirt(const TankLayout& l) {
    MeshBuilder b;
    b.Use(Finish::ACCENT).Box({0, 0, 0}, {0.03f, 0.3f, l.length - 0.5f});
    b.Use(Finish::PAINT).Box({0, 0.16f, 0}, {0.07f, 0.03f, l.length - 0.5f});
    return b.Build();
}

}  // namespace

Blueprint ShermanBlueprint::Make() {
    const TankLayout l = Layout();
    Blueprint blueprint;
    blueprint.palette = StandardPalette(Srgb(98, 96, 58), Srgb(74, 73, 45));
    auto& p = blueprint.parts;
    p["Transmission"] =
            PartShapes::One("Transmission", PartShapes::Transmission({0, 0.9f, 2.1f}, 1.7f));
    p["Ventilation"] =
            PartShapes::One("Ventilation", PartShapes::Fans({0, 1.75f, -2.3f}, 2, 0.26f));
    // Shares x = -0.5 with the left hood of FrontPlate(), which puts the driver beneath it.
    p["Driver's Unit"] =
            PartShapes::One("Driver's Unit", PartShapes::DriverUnit({-0.5f, 1.15f, 1.65f}));
    p["Suspension"] = Bogies(l);
    p["Cannon Breech"] = PartShapes::One("Cannon Breech",
                                         PartShapes::Breech({0, GUN_Y, TURRET_Z + 0.4f}, 0.075f));
    p["Radiator"] =
            PartShapes::One("Radiator", PartShapes::Radiator({0, 1.3f, -2.6f}, {1.6f, 0.6f, 0.3f}));
    // The rack is centred on the origin because BothSides supplies the whole offset. Its calibre
    // of 0.075 matches the breech.
    p["Shells"] = PartShapes::BothSides("Shell Rack",
                                        PartShapes::ShellRack({0, 0, 0}, 2, 6, 0.075f, 0.55f),
                                        {0.95f, 1.32f, 0.35f});
    p["Engine"] =
            PartShapes::One("Engine", PartShapes::Engine({0, 1.1f, -1.85f}, {1.25f, 0.85f, 1.3f}));
    // Lies at the height of the turret's lowest ring, and its radius of 0.85 keeps it within that
    // ring's half width of 0.95.
    p["Turret Basket"] =
            PartShapes::One("Turret Basket", PartShapes::TurretRing({0, 2.0f, TURRET_Z}, 0.85f));
    p["Fuel Tanks"] = PartShapes::BothSides(
            "Fuel Tank", PartShapes::FuelTank({0, 0, 0}, 0.27f, 1.0f), {0.85f, 1.05f, -1.0f});
    p["Machine Guns"] = MachineGuns();
    p["Rear Plate"] = PartShapes::One("Rear Plate", RearPlate(l));
    p["Skirts"] = PartShapes::BothSides("Skirt", Skirt(l),
                                        {l.width * 0.5f + 0.02f, l.fenderY - 0.1f, -0.1f});
    p["Front Plate"] = PartShapes::One("Front Plate", FrontPlate());
    // Placed just outside the hull side, at x = 1.34 against 1.31, and at a height where the side
    // is still vertical.
    p["Track Plates"] = PartShapes::BothSides(
            "Spare Links", PartShapes::SpareTrackLinks({0, 0, 0}, 7, 0.38f, Axis::Z),
            {1.34f, 1.55f, -0.4f});
    p["Bottom Hull"] = PartShapes::One("Bottom Hull", BottomHull(l));
    p["Turret"] = PartShapes::One("Turret", Turret());
    p["Wheels"] = PartShapes::Wheels(l);
    // Stands on the deck at y = 2.0, so it has to follow a change of deckY.
    p["Exterior Attachments"] =
            PartShapes::BothSides("Stowage", PartShapes::Stowage(3.2f), {0.82f, 2.0f, -1.0f});
    p["Top Hull"] = PartShapes::One("Top Hull", TopHull());
    p["Tracks"] = PartShapes::Tracks(l);
    p["Main Gun"] = PartShapes::One("Main Gun", MainGun());
    return blueprint;
}

}  // namespace tankyard
