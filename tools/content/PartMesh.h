#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace tankyard {

// The surface finish of a primitive; each finish becomes one material per build stage.
enum class Finish {
    PAINT,   // the vehicle's main colour
    ACCENT,  // a darker shade of it: hatches, plates, camouflage bands
    STEEL,   // bare or blackened steel: tracks, gun bores, tools
    RUBBER,  // road wheel tyres
    BRASS,   // shell cases
    PRIMER,  // the red-brown interior finish of engines and gearboxes
};

inline constexpr Finish ALL_FINISHES[] = {Finish::PAINT,  Finish::ACCENT, Finish::STEEL,
                                          Finish::RUBBER, Finish::BRASS,  Finish::PRIMER};

// Geometry of one renderer: one primitive per finish, in the order of ALL_FINISHES.
struct PartMesh {
    struct Primitive {
        Finish finish = Finish::PAINT;
        std::vector<glm::vec3> positions;
        std::vector<glm::vec3> normals;
        std::vector<uint32_t> indices;
    };

    std::vector<Primitive> primitives;
};

}  // namespace tankyard
