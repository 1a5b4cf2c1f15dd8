/*
 * Picks the content folder by ContentSource's catalogue test and wraps it in a directory provider;
 * if none passes, it warns once and returns nullptr, which callers must handle.
 */
#include "app/InstalledResources.h"

#include <string>

#include "app/ContentSource.h"
#include "engine/DirectoryResourceProvider.h"

namespace tankyard {

std::shared_ptr<engine::ResourceProvider> InstalledResources::Open(
        std::span<const std::filesystem::path> folders, engine::Log& log) {
    if (const auto folder = ContentSource::FirstWithCatalogue(folders)) {
        return std::make_shared<engine::DirectoryResourceProvider>(
                *folder, std::vector<std::string>{".png"});
    }
    std::string tried;
    for (const std::filesystem::path& folder : folders) {
        // The comma goes before later names, giving "a, b" for two folders.
        tried += (tried.empty() ? "" : ", ") + folder.string();
    }
    log.Warning("InstalledResources :: no installed content in " + tried +
                "; the part icons will be missing");
    return nullptr;
}

}  // namespace tankyard
