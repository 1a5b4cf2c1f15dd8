#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LogSink.h"

namespace tankyard::engine {

// The engine log: every line goes to every attached sink, in the order they were added.
// A log without sinks drops its lines.
//
// A line that repeats the one before it (same level, same text) is written once; its repeats are
// counted and written as one line, "<text> (repeated 250 more times in 5 s)", at most every
// REPEAT_REPORT_TICKS of the log's time, and when a different line comes or the log ends. So a
// fault that logs in every frame costs a line every few seconds, and each line still holds the
// whole text for whoever reads or searches it.
//
// A log also hands every line, repeats included and uncounted, to the process's sink if there is
// one (see ProcessLogSink): that sink checks lines rather than keeping them for a reader.
class Log {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t REPEAT_REPORT_TICKS = 5 * TICKS_PER_SECOND;

    // The log's time in 100-ns ticks. It should never go back; if it does, the count of repeats
    // starts its interval again.
    using TimeSource = std::function<std::int64_t()>;

    // Timed by the process's steady clock until SetTimeSource.
    Log();
    // Writes the count of repeats still pending.
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void SetTimeSource(TimeSource now);

    void AddSink(std::shared_ptr<LogSink> sink);
    void RemoveSink(const LogSink& sink);

    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Write(LogLevel level, std::string_view message);

    // Writes the count of repeats of the last line now, if there are any.
    void FlushRepeats();

private:
    struct LastLine {
        LogLevel level;
        std::string message;
        // Repeats since the line or its last count was written, and when that was.
        std::int64_t repeats = 0;
        std::int64_t writtenTicks = 0;
        std::int64_t lastRepeatTicks = 0;
    };

    void CountRepeat(std::int64_t nowTicks);
    void WriteToSinks(LogLevel level, std::string_view message);

    TimeSource now_;
    std::shared_ptr<LogSink> processSink_;
    std::vector<std::shared_ptr<LogSink>> sinks_;
    std::optional<LastLine> last_;
};

// The sink every new Log starts with, or nullptr for none. The engine's own definition is weak and
// returns nullptr; an executable may link a definition of its own to see every log it makes (the
// test executables do, to fail a test on an error line it did not expect). Chosen at link time,
// so the engine keeps no process-wide state for it.
std::shared_ptr<LogSink> ProcessLogSink();

}  // namespace tankyard::engine
