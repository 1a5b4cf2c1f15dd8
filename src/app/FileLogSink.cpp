/*
 * Keeps a size-capped log file and a short chain of older ones. Construction starts a new file;
 * each write counts its bytes and moves the chain on when the next line would not fit. The stream
 * holds the state: once a failure leaves it closed, later lines are dropped.
 */
#include "app/FileLogSink.h"

#include <string>
#include <system_error>
#include <utility>

namespace tankyard {

FileLogSink::FileLogSink(std::filesystem::path file) : FileLogSink(std::move(file), Limits{}) {}

FileLogSink::FileLogSink(std::filesystem::path file, Limits limits)
    : file(std::move(file)), limits(limits) {
    std::error_code error;
    // The parameter of the same name has been moved from, so the path is read from the member.
    std::filesystem::create_directories(this->file.parent_path(), error);
    StartNewFile();
}

std::filesystem::path FileLogSink::Kept(int number) const {
    std::filesystem::path kept = file;
    kept += "." + std::to_string(number);
    return kept;
}

bool FileLogSink::StartNewFile() {
    out.close();
    std::error_code error;
    // Runs from the highest number down, so no file still needed is overwritten: with keptFiles 2,
    // ".1" replaces ".2", then the current file becomes ".1".
    for (int number = limits.keptFiles; number >= 1; --number) {
        const std::filesystem::path from = number == 1 ? file : Kept(number - 1);
        if (!std::filesystem::exists(from, error)) {
            continue;
        }
        std::filesystem::rename(from, Kept(number), error);
        if (error) {
            return false;
        }
    }
    out.open(file, std::ios::trunc);
    bytesWritten = 0;
    return out.is_open();
}

void FileLogSink::Write(engine::LogLevel level, std::string_view message) {
    if (!out.is_open()) {
        return;
    }
    const std::string line =
            "[" + std::string(engine::LogLevelName(level)) + "] " + std::string(message) + "\n";
    // A line longer than the cap still goes whole into a file of its own.
    if (bytesWritten > 0 && bytesWritten + line.size() > limits.maxBytes && !StartNewFile()) {
        StopAtTheCap();
        return;
    }
    out << line;
    // Flushed line by line: the log matters most when the game is about to go down.
    out.flush();
    bytesWritten += line.size();
}

void FileLogSink::StopAtTheCap() {
    // StartNewFile has closed the stream; append mode keeps the lines already there.
    out.open(file, std::ios::app);
    out << "[error] FileLogSink :: the log reached its cap of " << limits.maxBytes
        << " bytes and cannot move on to " << Kept(1).string() << "; later lines are not kept\n";
    out.close();
}

}  // namespace tankyard
