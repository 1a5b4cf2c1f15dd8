#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/LogSink.h"

namespace tankyard::engine {

// The engine log: every line goes to every attached sink, in the order they were added.
// A log without sinks drops its lines. A new log starts with the process's sink, if any.
class Log {
public:
    Log();

    void AddSink(std::shared_ptr<LogSink> sink);
    void RemoveSink(const LogSink& sink);

    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Write(LogLevel level, std::string_view message);

private:
    std::vector<std::shared_ptr<LogSink>> sinks_;
};

// The sink every new Log starts with, or nullptr for none. The engine's own definition is weak and
// returns nullptr; an executable may link a definition of its own to see every log it makes (the
// test executables do, to fail a test on an error line it did not expect). Chosen at link time,
// so the engine keeps no process-wide state for it.
std::shared_ptr<LogSink> ProcessLogSink();

}  // namespace tankyard::engine
