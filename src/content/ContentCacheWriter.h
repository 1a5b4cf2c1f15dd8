#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "content/ContentCatalogue.h"
#include "content/Sha256.h"

namespace tankyard {

// One download on its way into the cache: the bytes go to a temporary file of the cache folder
// and through a running SHA-256 as they arrive. Commit moves the file to the package's name only
// when its size and hash are the catalogue's; a writer that is not committed, or whose commit
// fails, removes its temporary file, so the cache never holds a partial or unverified package.
class ContentCacheWriter {
public:
    // Names of temporary files start with this, which no package file (64 hex digits) does.
    static constexpr std::string_view TEMPORARY_PREFIX = ".incoming-";

    // Takes over an open file descriptor of the temporary file at `temporary`.
    ContentCacheWriter(int descriptor, std::filesystem::path temporary,
                       std::filesystem::path destination, ContentCatalogue::Entry entry);
    ~ContentCacheWriter();
    ContentCacheWriter(const ContentCacheWriter&) = delete;
    ContentCacheWriter& operator=(const ContentCacheWriter&) = delete;

    // False when the bytes could not be written (a full disk) or go past the catalogue's size;
    // Problem() then says which.
    bool Append(std::span<const uint8_t> bytes);
    const std::string& Problem() const { return problem_; }
    // Nothing on success; otherwise what was wrong, and the temporary file is gone.
    std::optional<std::string> Commit();

private:
    void Discard();

    int descriptor_;
    std::filesystem::path temporary_;
    std::filesystem::path destination_;
    ContentCatalogue::Entry entry_;
    Sha256 hash_;
    uint64_t written_ = 0;
    bool finished_ = false;
    std::string problem_;
};

}  // namespace tankyard
