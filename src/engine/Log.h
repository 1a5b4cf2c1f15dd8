#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/LogSink.h"

namespace tankyard::engine {

// The engine log: every line goes to every attached sink, in the order they were added.
// A log without sinks drops its lines.
class Log {
public:
    void AddSink(std::shared_ptr<LogSink> sink);
    void RemoveSink(const LogSink& sink);

    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Write(LogLevel level, std::string_view message);

private:
    std::vector<std::shared_ptr<LogSink>> sinks_;
};

}  // namespace tankyard::engine
