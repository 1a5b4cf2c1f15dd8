/*
 * Checks that a log writes a line once and then counts its immediate repeats, writing the count
 * when a different line comes, when five seconds have passed or when the log ends. The table tests
 * drive a Log with a clock they set by hand and compare what a MemoryLogSink received. The last
 * test runs the same rule through a world, whose engine time is the clock. The sink is shared and
 * held outside the log's scope, because the final count is written only as the log goes away.
 */
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/HeadlessWorld.h"
#include "engine/Log.h"
#include "engine/MemoryLogSink.h"
#include "support/ErrorLog.h"

namespace tankyard::engine {
namespace {

constexpr std::int64_t SECOND = Log::TICKS_PER_SECOND;

// One line written at a time of the log's clock.
struct Written {
    std::int64_t ticks;
    LogLevel level;
    std::string text;
};

struct RepeatCase {
    std::string name;
    std::vector<Written> written;
    // What the sink holds once the log has ended.
    std::vector<LogEntry> expected;

    friend void PrintTo(const RepeatCase& row, std::ostream* out) { *out << row.name; }
};

// Builds count copies of one line, the first at startTicks. A step of 0 gives a burst at a single
// moment, and 13 lines a second apart span 12 seconds.
std::vector<Written> Every(std::int64_t stepTicks, int count, LogLevel level,
                           const std::string& text, std::int64_t startTicks = 0) {
    std::vector<Written> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back({startTicks + i * stepTicks, level, text});
    }
    return lines;
}

// Joins two runs as they stand, without shifting times, so the second may begin earlier than the
// first ended.
std::vector<Written> Then(std::vector<Written> first, const std::vector<Written>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Warnings, so that the test executables' check of error lines stays out of it.
class LogRepeats : public testing::TestWithParam<RepeatCase> {};

TEST_P(LogRepeats, AreCountedNotWritten) {
    auto sink = std::make_shared<MemoryLogSink>();
    {
        // The clock variable is declared before the log that reads it through the lambda, so it
        // still exists while the log is destroyed.
        std::int64_t now = 0;
        Log log;
        log.SetTimeSource([&now] { return now; });
        log.AddSink(sink);
        for (const Written& line : GetParam().written) {
            // The clock is set before the write, because the log takes a line's time from its time
            // source.
            now = line.ticks;
            log.Write(line.level, line.text);
        }
    }
    EXPECT_EQ(sink->Entries(), GetParam().expected);
}

// In the thirteen-line run the line at 0 s is written, the repeats at 1 to 5 s and at 6 to 10 s
// give a count of 5 each, and those at 11 and 12 s are left for the end. In the run whose clock
// goes back, the line at 100 s is written and the one at 101 s counted; the jump to 0 s restarts
// the interval but keeps the count, so the six lines at 0 to 5 s bring it to 7 after 5 s.
INSTANTIATE_TEST_SUITE_P(
        Lines, LogRepeats,
        testing::Values(
                RepeatCase{"DifferentLinesAreAllWritten",
                           {{0, LogLevel::Info, "a"},
                            {0, LogLevel::Info, "b"},
                            {0, LogLevel::Info, "a"}},
                           {{LogLevel::Info, "a"}, {LogLevel::Info, "b"}, {LogLevel::Info, "a"}}},
                RepeatCase{"SameTextAtAnotherLevelIsAnotherLine",
                           {{0, LogLevel::Info, "a"}, {0, LogLevel::Warning, "a"}},
                           {{LogLevel::Info, "a"}, {LogLevel::Warning, "a"}}},
                RepeatCase{"BurstIsCountedWhenADifferentLineComes",
                           Then(Every(0, 4, LogLevel::Warning, "save failed"),
                                {{0, LogLevel::Info, "saved"}}),
                           {{LogLevel::Warning, "save failed"},
                            {LogLevel::Warning,
                             "save failed (repeated 3 more times in under a second)"},
                            {LogLevel::Info, "saved"}}},
                RepeatCase{"OneRepeatIsOneMoreTime",
                           Every(2 * SECOND, 2, LogLevel::Warning, "slow"),
                           {{LogLevel::Warning, "slow"},
                            {LogLevel::Warning, "slow (repeated 1 more time in 2 s)"}}},
                RepeatCase{"EndOfTheLogWritesThePendingCount",
                           Every(SECOND, 3, LogLevel::Warning, "save failed"),
                           {{LogLevel::Warning, "save failed"},
                            {LogLevel::Warning, "save failed (repeated 2 more times in 2 s)"}}},
                RepeatCase{"LongRunIsCountedEveryFiveSeconds",
                           Every(SECOND, 13, LogLevel::Warning, "save failed"),
                           {{LogLevel::Warning, "save failed"},
                            {LogLevel::Warning, "save failed (repeated 5 more times in 5 s)"},
                            {LogLevel::Warning, "save failed (repeated 5 more times in 5 s)"},
                            {LogLevel::Warning, "save failed (repeated 2 more times in 2 s)"}}},
                RepeatCase{"ClockGoingBackStartsTheIntervalAgain",
                           Then(Every(SECOND, 2, LogLevel::Warning, "x", 100 * SECOND),
                                Every(SECOND, 6, LogLevel::Warning, "x")),
                           {{LogLevel::Warning, "x"},
                            {LogLevel::Warning, "x (repeated 7 more times in 5 s)"}}}),
        [](const auto& info) { return info.param.name; });

// The test executables' own sink sees every line: a declared error is met, and its counts are
// no lines of their own that it would have to cover.
TEST(LogRepeatsTest, DeclaredErrorIsMetAndNothingElseIsChecked) {
    ExpectErrorLog("save failed");
    std::int64_t now = 0;
    Log log;
    log.SetTimeSource([&now] { return now; });
    for (int frame = 0; frame < 1000; ++frame) {
        // A thousand such frames last nearly 17 seconds, long enough for several counts to come
        // due and reach the test executable's own sink.
        now += SECOND / 60;
        log.Error("save failed");
    }
}

class ErrorEveryFrame final : public Component {
public:
    void Update() override { GetWorld().GetLog().Error("the save cannot be written"); }
};

TEST(LogRepeatsTest, WorldCountsByItsEngineTime) {
    ExpectErrorLog("the save cannot be written");
    auto sink = std::make_shared<MemoryLogSink>();
    {
        HeadlessWorld headless;
        // Added before the scene is loaded, so the sink also sees the first error.
        headless.GetWorld().GetLog().AddSink(sink);
        headless.LoadStartupScene("Failing", [](Scene& scene) {
            scene.CreateRoot("Failing").AddComponent<ErrorEveryFrame>();
        });
        headless.StepSeconds(12.0);
    }
    const std::string text = "the save cannot be written";
    // Adds up to 720 lines: one written and 300 + 300 + 119 counted. At 60 frames a second 300
    // repeats take 5 s, and the last 119 take just under 2 s, which the log cuts down to 1 s.
    EXPECT_EQ(sink->Entries(),
              (std::vector<LogEntry>{
                      {LogLevel::Error, text},
                      {LogLevel::Error, text + " (repeated 300 more times in 5 s)"},
                      {LogLevel::Error, text + " (repeated 300 more times in 5 s)"},
                      {LogLevel::Error, text + " (repeated 119 more times in 1 s)"},
              }))
            << "720 frames of 1/60 s, the last count written as the world goes";
}

}  // namespace
}  // namespace tankyard::engine
