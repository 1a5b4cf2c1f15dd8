#pragma once

#include <string_view>
#include <vector>

#include "engine/LogSink.h"

namespace tankyard::engine {

// Keeps every line in memory so tests and tools can read back what was logged.
class MemoryLogSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // True when a line of this level contains the given text.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
};

}  // namespace tankyard::engine
