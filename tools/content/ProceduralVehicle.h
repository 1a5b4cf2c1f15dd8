#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "PartMesh.h"
#include "design/VehicleType.h"

namespace tankyard {

// One renderer of a part: its geometry, placed at position inside the vehicle.
struct ProceduralPiece {
    std::string name;
    PartMesh mesh;
    glm::vec3 position{0.0f};
};

// One design part. A single piece becomes a material part; several pieces become an
// aggregate whose sub-parts share the part's id.
struct ProceduralPart {
    int32_t id = 0;
    std::string name;
    std::vector<ProceduralPiece> pieces;
};

// The colours of the finished vehicle, linear RGB.
struct Palette {
    glm::vec3 paint;
    glm::vec3 accent;
    glm::vec3 steel;
    glm::vec3 rubber;
    glm::vec3 brass;
    glm::vec3 primer;

    glm::vec3 Colour(Finish finish) const {
        switch (finish) {
            case Finish::PAINT:
                return paint;
            case Finish::ACCENT:
                return accent;
            case Finish::STEEL:
                return steel;
            case Finish::RUBBER:
                return rubber;
            case Finish::BRASS:
                return brass;
            case Finish::PRIMER:
                break;
        }
        return primer;
    }
};

// A whole vehicle as the content tool describes it, parts in id order.
struct ProceduralVehicle {
    std::string key;
    VehicleType type = VehicleType::COMING_SOON;
    Palette palette;
    std::vector<ProceduralPart> parts;
};

}  // namespace tankyard
