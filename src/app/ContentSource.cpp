/*
 * Works out the URL that vehicle content is downloaded from. A content_url setting wins outright;
 * otherwise folders are derived from the executable's path and build constants, then tested in
 * order for a catalogue file. A folder that cannot be read counts as one without a catalogue, and
 * the search goes on.
 */
#include "app/ContentSource.h"

#include <system_error>

#include "content/ContentFormat.h"
#include "content/ContentTransport.h"

namespace tankyard {

std::vector<std::filesystem::path> ContentSource::Candidates(
        const std::filesystem::path& executable) {
    // Goes up twice, past the file name and its folder: /opt/game/bin/tankyard gives
    // /opt/game/share/tankyard/content.
    const std::filesystem::path beside =
            executable.parent_path().parent_path() / "share" / "tankyard" / "content";
    return {beside, TANKYARD_INSTALLED_CONTENT_DIR, TANKYARD_BUILD_CONTENT_DIR};
}

std::optional<std::filesystem::path> ContentSource::InstalledFolder(
        const std::filesystem::path& executable) {
    return FirstWithCatalogue(Candidates(executable));
}

std::optional<std::filesystem::path> ContentSource::FirstWithCatalogue(
        std::span<const std::filesystem::path> folders) {
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / ContentFormat::CATALOGUE_FILE, error)) {
            return folder;
        }
    }
    return std::nullopt;
}

std::string ContentSource::Url(const Settings& settings, const std::filesystem::path& executable) {
    if (!settings.ContentUrl().empty()) {
        return settings.ContentUrl();
    }
    const std::optional<std::filesystem::path> installed = InstalledFolder(executable);
    return ContentTransport::FileUrl(installed ? *installed : Candidates(executable).front());
}

std::filesystem::path ContentSource::RunningExecutable() {
    std::error_code error;
    // Linux links this to the running program; a failed read gives an empty path, not an
    // exception.
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace tankyard
