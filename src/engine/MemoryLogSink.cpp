/*
 * Copies each line, as the view need not outlive the call. Contains is a case-sensitive substring
 * search within one level, which empty text matches too.
 */
#include "engine/MemoryLogSink.h"

#include <algorithm>

namespace tankyard::engine {

void MemoryLogSink::Write(LogLevel level, std::string_view message) {
    entries_.push_back({level, std::string(message)});
}

bool MemoryLogSink::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.message.find(text) != std::string::npos;
    });
}

}  // namespace tankyard::engine
