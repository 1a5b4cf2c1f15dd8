#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace tankyard {

// Every test runs under a check of the error lines logged while it runs, by any engine Log of the
// process (each HeadlessWorld's and World's included): an error line the test did not declare
// fails it with the line's text, and so does a declaration that no error line matched. Warnings
// and info lines are not checked.
//
//   ExpectErrorLog("Save file corrupted");  // before or after the action; a substring
//
// One declaration covers every error line that contains its text.
void ExpectErrorLog(std::string_view text,
                    std::source_location where = std::source_location::current());

// Checks an error line that did not pass through an engine Log of this process, such as one in
// the output of a game the test started as a child process, as if it had been logged here.
void RecordErrorLine(std::string_view message);

// The check itself. The test main opens one for each test; a nested one takes the error lines
// and declarations made while it is the innermost, which is how the check is tested. When it
// ends, it reports each unexpected line and each unmet declaration as a test failure at the
// given place. Not copyable or movable: it is known by its address while it lives.
class ErrorLogCheck {
public:
    ErrorLogCheck(std::string file, int line);
    ~ErrorLogCheck();
    ErrorLogCheck(const ErrorLogCheck&) = delete;
    ErrorLogCheck& operator=(const ErrorLogCheck&) = delete;

private:
    friend void ExpectErrorLog(std::string_view text, std::source_location where);
    friend void RecordErrorLine(std::string_view message);

    struct Expectation {
        std::string text;
        std::source_location where;
    };

    void ReportUnexpectedLines() const;
    void ReportUnmetExpectations() const;
    bool IsExpected(const std::string& message) const;

    std::string file_;
    int line_;
    std::vector<Expectation> expected_;
    std::vector<std::string> errors_;
};

}  // namespace tankyard
