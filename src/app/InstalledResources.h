#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/Log.h"
#include "engine/ResourceProvider.h"

namespace tankyard {

// The game's built-in resources, the part icons first of all, are files of the content folder
// installed with it: "PARTS_ICONS/TIGER/03 - Engine" is "PARTS_ICONS/TIGER/03 - Engine.png"
// there. Every run reads them from disk, whether or not its vehicles come from a server.
class InstalledResources {
public:
    // The provider of the files in the first of `folders` that holds a content catalogue (see
    // ContentSource). When none does, nullptr after one warning naming every folder tried; the
    // icons are then missing, which each widget that asked for one reports.
    static std::shared_ptr<engine::ResourceProvider> Open(
            std::span<const std::filesystem::path> folders, engine::Log& log);
};

}  // namespace tankyard
