#pragma once

#include "engine/LogSink.h"

#include <filesystem>
#include <fstream>

namespace tankyard {

// Writes the engine log to a file in the state folder. The previous run's log is kept beside
// it as "<name>.1", so a problem can be looked at after the game was started again.
class FileLogSink final : public engine::LogSink {
public:
    explicit FileLogSink(const std::filesystem::path& file);

    // False when the file could not be opened; lines are then dropped.
    bool IsOpen() const { return out.is_open(); }

    void Write(engine::LogLevel level, std::string_view message) override;

private:
    std::ofstream out;
};

}  // namespace tankyard
