#pragma once

#include <string>
#include <string_view>

namespace tankyard::engine {

enum class LogLevel { Info, Warning, Error };

// One written line as a sink receives it.
struct LogEntry {
    LogLevel level;
    std::string message;

    bool operator==(const LogEntry&) const = default;
};

// Receives every line written to a Log. Sinks are called on the main thread only.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

std::string_view LogLevelName(LogLevel level);

}  // namespace tankyard::engine
