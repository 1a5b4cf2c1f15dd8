#include "engine/Log.h"

#include <algorithm>

namespace tankyard::engine {

[[gnu::weak]] std::shared_ptr<LogSink> ProcessLogSink() {
    return nullptr;
}

Log::Log() {
    AddSink(ProcessLogSink());
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    if (sink != nullptr) {
        sinks_.push_back(std::move(sink));
    }
}

void Log::RemoveSink(const LogSink& sink) {
    std::erase_if(sinks_, [&sink](const auto& added) { return added.get() == &sink; });
}

void Log::Write(LogLevel level, std::string_view message) {
    for (const auto& sink : sinks_) {
        sink->Write(level, message);
    }
}

}  // namespace tankyard::engine
