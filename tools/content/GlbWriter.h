#pragma once

#include <cstdint>
#include <vector>

#include "ProceduralVehicle.h"

namespace tankyard {

// Writes a vehicle as a glTF 2.0 binary package with its one buffer embedded. The same vehicle
// always gives the same bytes: no timestamps, meshes and materials in a fixed order, padding
// zero-filled.
class GlbWriter {
public:
    GlbWriter() = delete;

    static std::vector<uint8_t> Write(const ProceduralVehicle& vehicle);

    // The "_Progress" values at part progress 0 and 1: a part under construction never looks
    // either empty or complete.
    static constexpr double MIN_DISSOLVE = 0.08;
    static constexpr double MAX_DISSOLVE = 0.92;
};

}  // namespace tankyard
