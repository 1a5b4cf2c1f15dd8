/*
 * Collects the error lines logged during a test and turns undeclared lines and unmatched
 * declarations into gtest failures. An engine log writes to the process sink, which passes error
 * lines to RecordErrorLine, and that stores them in the innermost open ErrorLogCheck;
 * ExpectErrorLog stores declarations in the same place. Nothing is matched until the check's
 * destructor runs, which is why a declaration may come before or after its error. The stack of
 * open checks is shared by the whole process and guarded by one mutex.
 */
#include "support/ErrorLog.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/LogSink.h"

namespace tankyard {
namespace {

// The open checks, innermost last. Logs may be written from any thread, so every access locks.
struct OpenChecks {
    std::mutex mutex;
    std::vector<ErrorLogCheck*> stack;
};

// A function-local static is built on first use, so a log written during static initialisation
// finds it ready.
OpenChecks& Checks() {
    static OpenChecks checks;
    return checks;
}

// Hands every error line of the log it is in to the innermost check.
class ErrorLineSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view message) override {
        if (level == engine::LogLevel::Error) {
            RecordErrorLine(message);
        }
    }
};

}  // namespace

void ExpectErrorLog(std::string_view text, std::source_location where) {
    if (text.empty()) {
        ADD_FAILURE_AT(where.file_name(), where.line())
                << "ExpectErrorLog needs the text of the line: an empty one would allow any error";
        return;
    }
    OpenChecks& checks = Checks();
    const std::lock_guard lock(checks.mutex);
    if (checks.stack.empty()) {
        ADD_FAILURE_AT(where.file_name(), where.line())
                << "ExpectErrorLog(\"" << text << "\") outside a test";
        return;
    }
    checks.stack.back()->expected_.push_back({std::string(text), where});
}

void RecordErrorLine(std::string_view message) {
    OpenChecks& checks = Checks();
    {
        const std::lock_guard lock(checks.mutex);
        if (!checks.stack.empty()) {
            // Makes its own copy of the text, since the view may point into a buffer that the
            // logger reuses.
            checks.stack.back()->errors_.emplace_back(message);
            return;
        }
    }
    // Outside the inner block, so the mutex is already free while gtest reports the failure.
    ADD_FAILURE() << "Error logged outside any test: " << message;
}

ErrorLogCheck::ErrorLogCheck(std::string file, int line) : file_(std::move(file)), line_(line) {
    OpenChecks& checks = Checks();
    const std::lock_guard lock(checks.mutex);
    checks.stack.push_back(this);
}

// Leaves the stack before reporting. After that no thread can add to this check's lists, so the
// two reports read them without the lock.
ErrorLogCheck::~ErrorLogCheck() {
    {
        OpenChecks& checks = Checks();
        const std::lock_guard lock(checks.mutex);
        std::erase(checks.stack, this);
    }
    ReportUnexpectedLines();
    ReportUnmetExpectations();
}

void ErrorLogCheck::ReportUnexpectedLines() const {
    // Distinct lines in the order they first came, with how often: a line logged every frame is
    // one failure, not hundreds.
    std::vector<std::pair<std::string, int>> unexpected;
    for (const std::string& message : errors_) {
        if (IsExpected(message)) {
            continue;
        }
        // A linear search keeps the lines in order of arrival, which a map keyed by text would
        // lose.
        const auto seen = std::find_if(unexpected.begin(), unexpected.end(),
                                       [&](const auto& entry) { return entry.first == message; });
        if (seen != unexpected.end()) {
            ++seen->second;
        } else {
            unexpected.emplace_back(message, 1);
        }
    }
    for (const auto& [message, count] : unexpected) {
        ::testing::Message failure;
        failure << "Unexpected error logged";
        // A single line is reported without a count; three equal ones read "Unexpected error
        // logged 3 times: ...".
        if (count > 1) {
            failure << ' ' << count << " times";
        }
        failure << ": " << message << "\nIf the test means it, declare it with "
                << "ExpectErrorLog(\"<part of the line>\").";
        ADD_FAILURE_AT(file_.c_str(), line_) << failure;
    }
}

// One matching line is enough, and the same line may meet several declarations. The failure points
// at the declaration, not at the place the check was opened.
void ErrorLogCheck::ReportUnmetExpectations() const {
    for (const Expectation& expectation : expected_) {
        const bool met = std::any_of(errors_.begin(), errors_.end(), [&](const std::string& line) {
            return line.find(expectation.text) != std::string::npos;
        });
        if (!met) {
            ADD_FAILURE_AT(expectation.where.file_name(), expectation.where.line())
                    << "ExpectErrorLog(\"" << expectation.text
                    << "\"): no error line containing it was logged";
        }
    }
}

// A plain, case-sensitive substring search: "Icon missing" covers "Icon missing. Tiger" but not
// "icon missing".
bool ErrorLogCheck::IsExpected(const std::string& message) const {
    return std::any_of(expected_.begin(), expected_.end(), [&](const Expectation& expectation) {
        return message.find(expectation.text) != std::string::npos;
    });
}

}  // namespace tankyard

namespace tankyard::engine {

// Replaces the engine's empty default, so that every Log a test makes is checked.
std::shared_ptr<LogSink> ProcessLogSink() {
    // Callers share one sink. It holds no state of its own, and the shared pointer keeps it alive
    // for as long as a log holds it.
    static const auto sink = std::make_shared<ErrorLineSink>();
    return sink;
}

}  // namespace tankyard::engine
