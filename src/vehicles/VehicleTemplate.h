#pragma once

#include <string_view>

#include "content/ContentPackage.h"
#include "engine/ObjectTemplate.h"

namespace tankyard {

// Makes the game's objects from a loaded vehicle package: the Vehicle root, one part object per
// part node with its renderer, mesh and stage material sets, aggregates with their sub-parts.
class VehicleTemplate {
public:
    // Material properties the desktop draws a package's surfaces with, beside the two the game
    // drives ("_Progress", "_GlowStrength"). The emission colour is the glow colour of the
    // dissolve edge and the faint light of a blueprint.
    static constexpr std::string_view METALLIC_PROPERTY = "_Metallic";
    static constexpr std::string_view ROUGHNESS_PROPERTY = "_Roughness";
    static constexpr std::string_view EMISSION_RED_PROPERTY = "_EmissionR";
    static constexpr std::string_view EMISSION_GREEN_PROPERTY = "_EmissionG";
    static constexpr std::string_view EMISSION_BLUE_PROPERTY = "_EmissionB";

    VehicleTemplate() = delete;

    // Checks the package against its vehicle's design first (see ContentValidator): content is
    // untrusted, so a package the game cannot show throws ContentFormatError naming every
    // problem, and nothing is built. Each Build of the template makes a fresh vehicle whose
    // Vehicle::Template() is this template; the instances share the meshes and the source
    // materials, which no instance ever changes.
    static engine::ObjectTemplate FromPackage(const ContentPackage& package);
};

}  // namespace tankyard
