#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentCacheWriter.h"
#include "content/ContentCatalogue.h"

namespace tankyard::engine {
class Log;
}

namespace tankyard {

// The downloaded packages on the device: one file per package in the cache folder, named by its
// SHA-256 and nothing else, so no text of a catalogue or key ever becomes part of a path. A
// package counts as present only while its file has the catalogue's size and hash; anything else
// is as good as missing and is fetched again.
//
// Downloads arrive through ContentCacheWriter, in a temporary file of the folder that is renamed
// to the package's name once it is verified; temporary files left by a run that ended mid-
// download are removed when the cache is opened.
class ContentCache {
public:
    // Creates the folder when it is missing. A folder that cannot be made is logged; every
    // package then counts as missing and every download fails to store.
    ContentCache(std::filesystem::path folder, engine::Log& log);

    const std::filesystem::path& Folder() const { return folder_; }

    // 0 when the entry's package is present, else its whole size.
    uint64_t MissingBytes(const ContentCatalogue::Entry& entry) const;
    // The package's bytes when it is present; nothing when it is missing or damaged.
    std::optional<std::vector<uint8_t>> ReadVerified(const ContentCatalogue::Entry& entry) const;
    // Deletes the package's file, for a package that is intact but cannot be used.
    void Remove(const ContentCatalogue::Entry& entry);
    // A temporary file for the entry's download, or nullptr (logged) when none can be made.
    std::unique_ptr<ContentCacheWriter> BeginWrite(const ContentCatalogue::Entry& entry);

private:
    void SweepTemporaryFiles();
    // The package's file, named by its digest; nothing when the entry's digest is not 64 hex
    // digits, so that no other text can reach the path.
    std::optional<std::filesystem::path> PathOf(const ContentCatalogue::Entry& entry) const;

    std::filesystem::path folder_;
    engine::Log& log_;
};

}  // namespace tankyard
