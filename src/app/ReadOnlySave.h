#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tankyard {

// Reads a save file without writing a byte beside it, so that a save in a folder the player may
// only read (a mounted backup, a copy from another machine) can still be exported.
class ReadOnlySave {
public:
    using Values = std::map<std::string, std::string>;

    ReadOnlySave() = delete;

    // True when a running game holds the save's lock file; asks with a shared lock on the file
    // opened for reading, and a save without a lock file has no game on it. Throws
    // std::runtime_error when it cannot be told.
    [[nodiscard]] static bool HeldByRunningGame(const std::filesystem::path& save);

    // Every key and value in the save, the commits still in its write-ahead log ("<save>-wal",
    // left by a game that did not close) included. Reading that log takes an index SQLite must
    // be able to create, so then the save and its log are copied into a private temporary folder
    // and read there; a save without one is read in place, as an immutable file. Throws
    // std::runtime_error when the file is not a save or cannot be read.
    [[nodiscard]] static Values Read(const std::filesystem::path& save);
};

}  // namespace tankyard
