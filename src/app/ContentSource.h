#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/Settings.h"

namespace tankyard {

// Where the game downloads vehicle content from. By default that is the content installed with
// the game, read through a file URL, so a first start "downloads" from disk with no server; the
// content_url setting points it at any http or https server instead.
class ContentSource {
public:
    // Where installed content may be, in the order they are tried: share/tankyard/content beside
    // the executable's folder (an installed game), the install prefix's, the build's.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& executable);
    // The first candidate that holds a catalogue.
    static std::optional<std::filesystem::path> InstalledFolder(
            const std::filesystem::path& executable);
    // The first of these folders that holds a catalogue.
    static std::optional<std::filesystem::path> FirstWithCatalogue(
            std::span<const std::filesystem::path> folders);
    // The content_url setting when set; else the file URL of the installed folder, or of the
    // first candidate when there is none, so that the failed download names where it looked.
    static std::string Url(const Settings& settings, const std::filesystem::path& executable);
    // The running program's file.
    static std::filesystem::path RunningExecutable();
};

}  // namespace tankyard
