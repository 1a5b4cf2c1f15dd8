#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ResourceProvider.h"

namespace tankyard::engine {

// Resources read from the files below a folder: a path names a file relative to the folder,
// tried with each extension in turn ("PARTS_ICONS/TIGER/03 - Engine" finds
// "PARTS_ICONS/TIGER/03 - Engine.png"). A path that is absolute, has a ".." component or leads
// out of the folder through a link is refused, as is anything but a regular file: a resource
// path must never read outside its folder, whatever it is made of.
class DirectoryResourceProvider final : public ResourceProvider {
public:
    DirectoryResourceProvider(std::filesystem::path root, std::vector<std::string> extensions);

    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }

    // The file's bytes; nothing when it is missing, refused or cannot be read.
    std::optional<ResourceBytes> Load(std::string_view path) override;

private:
    static bool IsSafeRelative(std::string_view path);
    // The file a path with one extension names, resolved through links; nothing when there is
    // no such regular file inside the folder.
    std::optional<std::filesystem::path> Resolve(const std::filesystem::path& canonicalRoot,
                                                 std::string_view path,
                                                 std::string_view extension) const;
    static std::optional<ResourceBytes> ReadFile(const std::filesystem::path& file);

    std::filesystem::path root_;
    std::vector<std::string> extensions_;
};

}  // namespace tankyard::engine
