#include "app/FileLogSink.h"

#include <system_error>

namespace tankyard {

FileLogSink::FileLogSink(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (std::filesystem::exists(file, error)) {
        std::filesystem::path previous = file;
        previous += ".1";
        std::filesystem::rename(file, previous, error);
    }
    out.open(file, std::ios::trunc);
}

void FileLogSink::Write(engine::LogLevel level, std::string_view message) {
    if (!out.is_open()) {
        return;
    }
    out << '[' << engine::LogLevelName(level) << "] " << message << '\n';
    // Flushed line by line: the log matters most when the game is about to go down.
    out.flush();
}

}  // namespace tankyard
