#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "MeshBuilder.h"
#include "PartMesh.h"
#include "ProceduralVehicle.h"
#include "TankLayout.h"

namespace tankyard {

// Shapes that every vehicle's parts are made of, fitted to its TankLayout. Functions returning
// pieces make multi-piece parts (one piece per side or per wheel, sharing one mesh); functions
// returning a mesh give it in vehicle coordinates.
class PartShapes {
public:
    using Pieces = std::vector<ProceduralPiece>;

    PartShapes() = delete;

    static Pieces One(const std::string& name, PartMesh mesh);
    // The same mesh, built around x = 0, placed on both sides at -x and +x.
    static Pieces BothSides(const std::string& name, const PartMesh& mesh, glm::vec3 rightPosition);

    static Pieces Tracks(const TankLayout& layout);
    static Pieces Wheels(const TankLayout& layout);
    static Pieces ReturnRollers(const TankLayout& layout);
    static PartMesh TorsionBars(const TankLayout& layout);
    // Horizontal plates over both tracks, reaching overhang beyond the hull at each end.
    static Pieces Fenders(const TankLayout& layout, float overhang);
    // The hull tub between the tracks, with a sloped nose and tail.
    static PartMesh BottomHull(const TankLayout& layout, float noseRun, float tailRun);

    static PartMesh Engine(glm::vec3 centre, glm::vec3 size);
    static PartMesh Transmission(glm::vec3 centre, float width);
    static PartMesh ShellRack(glm::vec3 centre, int columns, int rows, float calibre, float length);
    static PartMesh FuelTank(glm::vec3 centre, float radius, float length);
    static PartMesh Radiator(glm::vec3 centre, glm::vec3 size);
    static PartMesh DriverUnit(glm::vec3 centre);
    static PartMesh Breech(glm::vec3 centre, float calibre);
    static PartMesh TurretRing(glm::vec3 centre, float radius);
    static PartMesh Fans(glm::vec3 centre, int count, float radius);
    // A barrel along +z from its rear end, optionally with a muzzle brake at the front.
    static PartMesh Barrel(glm::vec3 rear, float length, float radius, bool muzzleBrake);
    static PartMesh MachineGun(glm::vec3 rear, float length);
    // Tools, a tow cable and a jerrycan for the left side; BothSides places them.
    static PartMesh Stowage(float length);
    static PartMesh Exhausts(glm::vec3 centre, float spacing);
    // A row of spare links on a hull side (lined up along z) or on a front plate (along x).
    static PartMesh SpareTrackLinks(glm::vec3 centre, int links, float width, Axis along);
};

}  // namespace tankyard
