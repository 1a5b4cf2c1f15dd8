/*
 * Folds runs of identical lines before they reach the attached sinks. Write compares each line
 * with last_: a match goes to CountRepeat, anything else first flushes the pending count and then
 * becomes the new last_. FlushRepeats turns the count into one summary line and keeps last_, so
 * later copies of the same line are still counted rather than written in full.
 */
#include "engine/Log.h"

#include <algorithm>
#include <chrono>

namespace tankyard::engine {
namespace {

std::int64_t SteadyClockTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Log::TICKS_PER_SECOND>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

// "in 5 s", or "in under a second" for a burst within one frame or a few.
std::string SpanText(std::int64_t ticks) {
    // Whole seconds, rounded down: 59,000,000 ticks read as "in 5 s".
    const std::int64_t seconds = ticks / Log::TICKS_PER_SECOND;
    return seconds < 1 ? "in under a second" : "in " + std::to_string(seconds) + " s";
}

}  // namespace

[[gnu::weak]] std::shared_ptr<LogSink> ProcessLogSink() {
    return nullptr;
}

Log::Log() : now_(SteadyClockTicks), processSink_(ProcessLogSink()) {}

Log::~Log() {
    // Runs while sinks_ is still alive, since members are destroyed only after this body.
    FlushRepeats();
}

void Log::SetTimeSource(TimeSource now) {
    now_ = std::move(now);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    // Null is dropped here because WriteToSinks calls each sink unchecked.
    if (sink != nullptr) {
        sinks_.push_back(std::move(sink));
    }
}

void Log::RemoveSink(const LogSink& sink) {
    // Matches by address, so a sink added twice loses both entries.
    std::erase_if(sinks_, [&sink](const auto& added) { return added.get() == &sink; });
}

void Log::Write(LogLevel level, std::string_view message) {
    if (processSink_ != nullptr) {
        processSink_->Write(level, message);
    }
    const std::int64_t nowTicks = now_();
    if (last_ && last_->level == level && last_->message == message) {
        CountRepeat(nowTicks);
        return;
    }
    // Must come before last_ is replaced, so the summary still has the old text and lands ahead of
    // the new line.
    FlushRepeats();
    last_ = LastLine{level, std::string(message), 0, nowTicks, nowTicks};
    WriteToSinks(level, message);
}

void Log::CountRepeat(std::int64_t nowTicks) {
    ++last_->repeats;
    last_->lastRepeatTicks = nowTicks;
    if (nowTicks < last_->writtenTicks) {
        // Without this, a clock set back would leave the difference negative and hold the report
        // until time caught up again.
        last_->writtenTicks = nowTicks;
    }
    // For a line written at 0 s and repeated at 1, 3 and 5 s, the third repeat reaches the limit
    // and reports 3 repeats in 5 s.
    if (nowTicks - last_->writtenTicks >= REPEAT_REPORT_TICKS) {
        FlushRepeats();
    }
}

// Uses only the times noted with the repeats, never the time source: the log may outlive what
// the source reads (a world's engine time goes before its log).
void Log::FlushRepeats() {
    if (!last_ || last_->repeats == 0) {
        return;
    }
    const std::string times = last_->repeats == 1 ? " more time " : " more times ";
    WriteToSinks(last_->level,
                 last_->message + " (repeated " + std::to_string(last_->repeats) + times +
                         SpanText(last_->lastRepeatTicks - last_->writtenTicks) + ")");
    last_->repeats = 0;
    last_->writtenTicks = last_->lastRepeatTicks;
}

void Log::WriteToSinks(LogLevel level, std::string_view message) {
    for (const auto& sink : sinks_) {
        sink->Write(level, message);
    }
}

}  // namespace tankyard::engine
