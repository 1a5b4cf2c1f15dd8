/*
 * Streams one download to a temporary file while hashing it, then either renames it into the cache
 * or deletes it. Append may be called many times, Commit once. Both Commit's failures and the
 * destructor end in Discard, and `finished_` marks that the temporary file needs no more care.
 */
#include "content/ContentCacheWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace tankyard {

ContentCacheWriter::ContentCacheWriter(int descriptor, std::filesystem::path temporary,
                                       std::filesystem::path destination,
                                       ContentCatalogue::Entry entry)
    : descriptor_(descriptor),
      temporary_(std::move(temporary)),
      destination_(std::move(destination)),
      entry_(std::move(entry)) {}

ContentCacheWriter::~ContentCacheWriter() {
    Discard();
}

bool ContentCacheWriter::Append(std::span<const uint8_t> bytes) {
    if (finished_) {
        problem_ = "the download was already finished";
        return false;
    }
    // The whole chunk is refused before any of it is written: with a size of 10 and 8 written, 2
    // more bytes pass and 3 do not.
    if (written_ + bytes.size() > entry_.size) {
        problem_ = "more bytes than the catalogue's " + std::to_string(entry_.size);
        return false;
    }
    hash_.Update(bytes);
    while (!bytes.empty()) {
        const ssize_t done = ::write(descriptor_, bytes.data(), bytes.size());
        // An interrupted call wrote nothing and is repeated with the same bytes.
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            problem_ = "cannot write " + temporary_.string() + ": " + std::strerror(errno);
            return false;
        }
        // A write may take only part of the chunk: 60 of 100 bytes leaves 40 for the next round.
        bytes = bytes.subspan(static_cast<std::size_t>(done));
        written_ += static_cast<uint64_t>(done);
    }
    return true;
}

std::optional<std::string> ContentCacheWriter::Commit() {
    if (finished_) {
        return "the download was already finished";
    }
    std::optional<std::string> problem;
    // Closing comes last because it can still report a write error. The descriptor is set to -1
    // first, so Discard does not close it twice.
    if (written_ != entry_.size) {
        problem = "size is " + std::to_string(written_) + " bytes, catalogue says " +
                  std::to_string(entry_.size);
    } else if (hash_.HexDigest() != entry_.sha256) {
        problem = "SHA-256 does not match the catalogue";
    } else if (::close(std::exchange(descriptor_, -1)) != 0) {
        problem = "cannot finish " + temporary_.string() + ": " + std::strerror(errno);
    }
    if (problem) {
        Discard();
        return problem;
    }
    // No fsync: a file torn by a power cut fails its hash check on the next use and is fetched
    // again, which is all a cache needs.
    std::error_code error;
    std::filesystem::rename(temporary_, destination_, error);
    if (error) {
        Discard();
        return "cannot move the download into the cache: " + error.message();
    }
    // Set only after the rename, so that a failed one still has its temporary file removed by
    // Discard.
    finished_ = true;
    return std::nullopt;
}

// Can be called repeatedly: the descriptor and the flag each let their step happen once.
void ContentCacheWriter::Discard() {
    if (descriptor_ >= 0) {
        ::close(std::exchange(descriptor_, -1));
    }
    if (!finished_) {
        finished_ = true;
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

}  // namespace tankyard
