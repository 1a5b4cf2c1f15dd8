#include "FuzzLog.h"

#include <memory>
#include <string_view>

#include "engine/Log.h"
#include "engine/LogSink.h"

namespace tankyard::fuzz {
namespace {

// Keeps error lines only: the other levels would grow without bound over a long run.
class ErrorLineSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view message) override {
        if (level == engine::LogLevel::Error) {
            lines.emplace_back(message);
        }
    }

    std::vector<std::string> lines;
};

const std::shared_ptr<ErrorLineSink>& Sink() {
    static const auto sink = std::make_shared<ErrorLineSink>();
    return sink;
}

}  // namespace

const std::vector<std::string>& FuzzLog::ErrorLines() {
    return Sink()->lines;
}

void FuzzLog::Clear() {
    Sink()->lines.clear();
}

std::string FuzzLog::Joined() {
    std::string joined;
    for (const std::string& line : Sink()->lines) {
        joined += line + "\n";
    }
    return joined;
}

}  // namespace tankyard::fuzz

namespace tankyard::engine {

// Replaces the engine's empty default, so that every Log of the program reaches FuzzLog.
std::shared_ptr<LogSink> ProcessLogSink() {
    return fuzz::Sink();
}

}  // namespace tankyard::engine
