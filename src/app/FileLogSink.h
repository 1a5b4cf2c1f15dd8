#pragma once

#include "engine/LogSink.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace tankyard {

// Writes the engine log to a file in the state folder, "<name>", capped in size. When a line
// would take the file beyond the cap, and when a run starts, the file moves to "<name>.1", the
// one there to "<name>.2" and so on up to keptFiles, the oldest going; a new file begins. So a
// problem can still be looked at after the game was started again, and the files never take
// more than about (keptFiles + 1) times the cap.
class FileLogSink final : public engine::LogSink {
public:
    struct Limits {
        std::uintmax_t maxBytes = 5 * 1024 * 1024;
        int keptFiles = 2;
    };

    explicit FileLogSink(std::filesystem::path file);
    FileLogSink(std::filesystem::path file, Limits limits);

    // False when the file could not be opened, or the files before it could not be moved on (so
    // as not to write over them); lines are then dropped.
    bool IsOpen() const { return out.is_open(); }

    void Write(engine::LogLevel level, std::string_view message) override;

private:
    std::filesystem::path Kept(int number) const;
    // Moves the files on by one and opens a new, empty file; false, leaving every file as it
    // was found but the oldest, when a move fails.
    bool StartNewFile();
    // Puts a last line in the full file and closes it, when its lines cannot be moved on.
    void StopAtTheCap();

    std::filesystem::path file;
    Limits limits;
    std::ofstream out;
    std::uintmax_t bytesWritten = 0;
};

}  // namespace tankyard
