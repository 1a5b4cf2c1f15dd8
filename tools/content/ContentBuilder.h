#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "design/VehicleType.h"

namespace tankyard {

// The content tool's outputs, all made from the design's vehicles in design order.
class ContentBuilder {
public:
    ContentBuilder() = delete;

    // One package per vehicle, an icon per part and the catalogue, written into directory.
    static void BuildContent(const std::filesystem::path& directory);
    // All four finished vehicles in one image.
    static void WriteContactSheet(const std::filesystem::path& file);

    // "PARTS_ICONS/TIGER/03 - Engine.png": where the game's resource store looks for an icon.
    static std::string IconPath(VehicleType type, int32_t id, const std::string& name);
    // "TIGER.glb": file names from the type name need no escaping in URLs or shells.
    static std::string PackageFile(VehicleType type);
};

}  // namespace tankyard
