#pragma once

#include "engine/LogSink.h"

namespace tankyard::engine {

// Writes each line to standard error as "[level] message".
class StderrLogSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override;
};

}  // namespace tankyard::engine
