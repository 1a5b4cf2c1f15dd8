#pragma once

#include <cstddef>
#include <string_view>

namespace tankyard {

// The names and limits that the content tool writes and the loader expects. A package is a glTF
// 2.0 binary file whose nodes, materials and the catalogue carry these keys; changing one breaks
// every package already delivered, so they only ever grow.
struct ContentFormat {
    // Node extras: the vehicle type name ("TIGER") on the root and on every part node, the part's
    // 1-based id on every part node.
    static constexpr std::string_view VEHICLE_TYPE_KEY = "vehicleType";
    static constexpr std::string_view PART_ID_KEY = "partId";
    // Node extras of a rendering part: one list of material indices per build stage set (one
    // index per mesh primitive) and the "_Progress" values at part progress 0 and 1.
    static constexpr std::string_view STAGE_MATERIALS_KEY = "stageMaterials";
    static constexpr std::string_view MIN_DISSOLVE_KEY = "minDissolve";
    static constexpr std::string_view MAX_DISSOLVE_KEY = "maxDissolve";

    // Material extras: the shader family and the float properties the game drives.
    static constexpr std::string_view SHADER_KEY = "shader";
    static constexpr std::string_view FLOAT_PROPERTIES_KEY = "floatProperties";
    static constexpr std::string_view BLUEPRINT_SHADER = "blueprint";
    static constexpr std::string_view DISSOLVE_SHADER = "dissolve";
    static constexpr std::string_view PAINTED_SHADER = "painted";
    static constexpr std::string_view DISSOLVE_PROPERTY = "_Progress";
    static constexpr std::string_view GLOW_PROPERTY = "_GlowStrength";

    static constexpr std::string_view ROOT_NODE_NAME = "Vehicle";
    static constexpr std::string_view CATALOGUE_FILE = "catalogue.json";
    static constexpr std::string_view PACKAGE_EXTENSION = ".glb";

    // Our packages stay below 1 MB; anything far beyond that is not one of ours and is refused
    // before it is read into memory.
    static constexpr std::size_t MAX_PACKAGE_BYTES = 64u * 1024u * 1024u;
    // A catalogue lists a handful of packages in a few hundred bytes each.
    static constexpr std::size_t MAX_CATALOGUE_BYTES = 1024u * 1024u;
    // Set 0 is "nothing built", set 1 "under construction" and the last set "finished"; with
    // only two sets the construction set is also the finished one.
    static constexpr std::size_t MIN_STAGE_SETS = 2;
};

}  // namespace tankyard
