/*
 * Keeps verified packages on disk under their digests. PathOf turns an entry into a file path, and
 * reading, deleting and writing all go through it. Presence is never remembered: every query reads
 * and hashes the file again, so damage between two calls is noticed. New files come from
 * BeginWrite, whose writer moves them into place.
 */
#include "content/ContentCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "content/Sha256.h"
#include "engine/Log.h"

namespace tankyard {
namespace {

bool IsTemporaryFile(const std::filesystem::directory_entry& file) {
    return file.path().filename().string().starts_with(ContentCacheWriter::TEMPORARY_PREFIX);
}

}  // namespace

ContentCache::ContentCache(std::filesystem::path folder, engine::Log& log)
    : folder_(std::move(folder)), log_(log) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        log_.Error("ContentCache :: cannot create the cache folder " + folder_.string() + ": " +
                   error.message());
        return;
    }
    // Must run before this cache hands out a writer: the sweep cannot tell a live download from an
    // abandoned one.
    SweepTemporaryFiles();
}

// All or nothing: with 999 of 1000 bytes on disk the answer is 1000. A present package costs a
// full read and hash.
uint64_t ContentCache::MissingBytes(const ContentCatalogue::Entry& entry) const {
    return ReadVerified(entry) ? 0 : entry.size;
}

std::optional<std::vector<uint8_t>> ContentCache::ReadVerified(
        const ContentCatalogue::Entry& entry) const {
    const std::optional<std::filesystem::path> path = PathOf(entry);
    std::error_code error;
    // The size is compared before the buffer is made, so a file of another length costs no read or
    // hash.
    if (!path || std::filesystem::file_size(*path, error) != entry.size || error) {
        return std::nullopt;
    }
    std::ifstream file(*path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(entry.size));
    // A short read counts as missing too, since the file can change after its size was taken.
    if (!file.read(reinterpret_cast<char*>(bytes.data()),
                   static_cast<std::streamsize>(entry.size)) ||
        Sha256::Hex(bytes) != entry.sha256) {
        return std::nullopt;
    }
    return bytes;
}

void ContentCache::Remove(const ContentCatalogue::Entry& entry) {
    if (const std::optional<std::filesystem::path> path = PathOf(entry)) {
        std::error_code error;
        // A file that is already gone is no error here and logs nothing.
        std::filesystem::remove(*path, error);
        if (error) {
            log_.Error("ContentCache :: cannot delete " + path->string() + ": " + error.message());
        }
    }
}

std::unique_ptr<ContentCacheWriter> ContentCache::BeginWrite(const ContentCatalogue::Entry& entry) {
    const std::optional<std::filesystem::path> destination = PathOf(entry);
    if (!destination) {
        log_.Error("ContentCache :: \"" + entry.key +
                   "\" has a SHA-256 that cannot name a cache file");
        return nullptr;
    }
    // The temporary file shares the folder with its destination, so the later rename stays within
    // one file system.
    std::string pattern =
            (folder_ / (std::string(ContentCacheWriter::TEMPORARY_PREFIX) + "XXXXXX")).string();
    // Replaces the X's in place, so `pattern` holds the real file name afterwards. O_CLOEXEC keeps
    // the descriptor out of programs the process starts.
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) {
        log_.Error("ContentCache :: cannot create a download file in " + folder_.string() + ": " +
                   std::strerror(errno));
        return nullptr;
    }
    return std::make_unique<ContentCacheWriter>(descriptor, pattern, *destination, entry);
}

void ContentCache::SweepTemporaryFiles() {
    std::error_code error;
    int removed = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder_, error)) {
        std::error_code ignored;
        if (IsTemporaryFile(file) && std::filesystem::remove(file.path(), ignored)) {
            ++removed;
        }
    }
    if (removed > 0) {
        log_.Info("ContentCache :: removed " + std::to_string(removed) +
                  " unfinished download(s) of an earlier run");
    }
}

std::optional<std::filesystem::path> ContentCache::PathOf(
        const ContentCatalogue::Entry& entry) const {
    if (!Sha256::IsHexDigest(entry.sha256)) {
        return std::nullopt;
    }
    return folder_ / entry.sha256;
}

}  // namespace tankyard
