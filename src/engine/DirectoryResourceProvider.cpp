/*
 * Turns a resource path into bytes in stages: the text of the path is checked first, then each
 * candidate file is resolved through links and compared with the resolved root, and the first
 * match is read. The second check is needed because the text alone cannot reveal where a link
 * leads.
 */
#include "engine/DirectoryResourceProvider.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

namespace tankyard::engine {
namespace {

// Whether `file` lies below `folder`; both are canonical, so comparing their components is
// enough.
bool IsBelow(const std::filesystem::path& file, const std::filesystem::path& folder) {
    // With folder /a/b, file /a/b/c.png uses up the folder's components and leaves c.png, so it is
    // below. /a/bc is not, though its text starts the same, and the folder itself leaves nothing
    // over.
    const auto [folderEnd, fileRest] =
            std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return folderEnd == folder.end() && fileRest != file.end();
}

}  // namespace

DirectoryResourceProvider::DirectoryResourceProvider(std::filesystem::path root,
                                                     std::vector<std::string> extensions)
    : root_(std::move(root)), extensions_(std::move(extensions)) {}

std::optional<ResourceBytes> DirectoryResourceProvider::Load(std::string_view path) {
    if (!IsSafeRelative(path)) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path canonicalRoot = std::filesystem::canonical(root_, error);
    if (error) {
        return std::nullopt;
    }
    for (const std::string& extension : extensions_) {
        // The order of the extensions is their priority. If the first match cannot be read, the
        // later ones are not tried.
        if (const auto file = Resolve(canonicalRoot, path, extension)) {
            return ReadFile(*file);
        }
    }
    return std::nullopt;
}

bool DirectoryResourceProvider::IsSafeRelative(std::string_view path) {
    // A NUL would end the name the system sees before the part that was checked.
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path relative(path);
    // Joining a path that has a root directory to root_ would replace root_ instead of extending
    // it.
    if (relative.has_root_path()) {
        return false;
    }
    return std::none_of(relative.begin(), relative.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

std::optional<std::filesystem::path> DirectoryResourceProvider::Resolve(
        const std::filesystem::path& canonicalRoot, std::string_view path,
        std::string_view extension) const {
    std::string name(path);
    // Appended as text, so dots in the name survive: "a.b" with ".png" gives "a.b.png".
    name += extension;
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(root_ / name, error);
    if (error || !IsBelow(file, canonicalRoot) || !std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file;
}

std::optional<ResourceBytes> DirectoryResourceProvider::ReadFile(
        const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    ResourceBytes bytes;
    char chunk[16384];
    // The last read usually falls short and fails, yet still delivers bytes: a file of 20000 gives
    // 16384, then 3616 through gcount.
    while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + stream.gcount());
    }
    // Only bad() signals a read error here, as reaching the end also sets the fail bit.
    if (stream.bad()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace tankyard::engine
