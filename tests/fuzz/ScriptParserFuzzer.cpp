// Automation scripts. Oracles: each command of a script that reads comes from a line that is
// neither blank nor a comment, and has the words and argument kinds its command needs, read
// again from that line; a script that does not read names a line of it that holds a command.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "FuzzCheck.h"
#include "app/Script.h"
#include "app/ScriptError.h"
#include "app/ScriptParser.h"

namespace tankyard::fuzz {
namespace {

// Handed to the parser as the script's name and expected again by CheckError at the front of each
// error message.
constexpr const char* SOURCE = "fuzz.txt";

// Splits the script apart from the parser, so that line N of a message or command is element N - 1
// here. A final line break adds no empty line: "a\r\nb\n" gives "a" and "b", and an empty text
// gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream input(text);
    for (std::string line; std::getline(input, line);) {
        // Takes off one carriage return at most, so that a line ending in "\r\n" reads like one
        // ending in "\n".
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Only spaces and tabs count as blank, and "#" starts a comment only as the first other character:
// "  # x" is no command line, but "echo #" is one.
bool IsCommandLine(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] != '#';
}

// The finite test is there for infinity, which is above 0; NaN fails both halves.
bool IsPositive(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0;
}

// The words a command was read from: its name, then its arguments.
void CheckCommand(const Script::Command& command, const std::vector<std::string>& words) {
    // The list must hold at least the command's name, since the subtraction would wrap to a huge
    // count on an empty one.
    const std::size_t arguments = words.size() - 1;
    std::visit(
            [&](const auto& c) {
                using C = std::decay_t<decltype(c)>;
                // These commands share one shape, so one branch serves them all; the name word
                // itself is not compared. The argument count is tested before words[1] is read,
                // here and in the branches below.
                if constexpr (std::is_same_v<C, Script::Click> ||
                              std::is_same_v<C, Script::ClickIfUsable> ||
                              std::is_same_v<C, Script::PrintText> ||
                              std::is_same_v<C, Script::PrintState> ||
                              std::is_same_v<C, Script::PrintRotation>) {
                    Check(arguments == 1 && c.path == words[1], "a path command has its path");
                } else if constexpr (std::is_same_v<C, Script::PrintSave>) {
                    Check(words[0] == "save" && arguments == 1 && c.key == words[1], "save KEY");
                } else if constexpr (std::is_same_v<C, Script::Drag>) {
                    Check(words[0] == "drag" && arguments == 3 && c.path == words[1] &&
                                  std::isfinite(c.offset.x) && std::isfinite(c.offset.y),
                          "drag PATH DX DY with finite offsets");
                } else if constexpr (std::is_same_v<C, Script::DragIfActive>) {
                    Check(words[0] == "drag-if" && arguments == 3 && c.path == words[1] &&
                                  std::isfinite(c.offset.x) && std::isfinite(c.offset.y),
                          "drag-if PATH DX DY with finite offsets");
                } else if constexpr (std::is_same_v<C, Script::StepFrames>) {
                    Check(words[0] == "frames" && arguments == 1 && c.frames >= 1,
                          "frames N with N above 0");
                } else if constexpr (std::is_same_v<C, Script::StepSeconds>) {
                    Check(words[0] == "seconds" && arguments == 1 && IsPositive(c.seconds),
                          "seconds S with S above 0");
                } else if constexpr (std::is_same_v<C, Script::MoveClock>) {
                    // signbit is used because a comparison with 0 would miss negative zero: for
                    // "-0" the text starts with "-" and -0.0 has its sign bit set, though it is
                    // not below 0. Zero and negative moves are both allowed.
                    Check(words[0] == "clock" && arguments == 1 && std::isfinite(c.seconds) &&
                                  (words[1].front() == '-') == std::signbit(c.seconds),
                          "clock with its sign");
                } else if constexpr (std::is_same_v<C, Script::WaitFor> ||
                                     std::is_same_v<C, Script::WaitUntilGone>) {
                    // The limit must be above 0 even when the line gives no seconds, so this
                    // covers the value the parser fills in by itself.
                    Check((arguments == 1 || arguments == 2) && c.path == words[1] &&
                                  IsPositive(c.limitSeconds),
                          "wait PATH [SECONDS] with a limit above 0");
                } else if constexpr (std::is_same_v<C, Script::ExpectText>) {
                    Check(arguments == 2 && c.path == words[1] && c.text == words[2],
                          "expect-text PATH TEXT");
                } else if constexpr (std::is_same_v<C, Script::ExpectSave>) {
                    Check(arguments == 2 && c.key == words[1] && c.value == words[2],
                          "expect-save KEY VALUE");
                } else if constexpr (std::is_same_v<C, Script::ExpectState>) {
                    // The state may take more than one word; only the path is compared with the
                    // text.
                    Check(words[0] == "expect-state" && arguments >= 2 && c.path == words[1],
                          "expect-state PATH STATE");
                } else if constexpr (std::is_same_v<C, Script::ExpectSaveAtLeast>) {
                    Check(words[0] == "expect-save-at-least" && arguments == 2 &&
                                  c.key == words[1] && !c.minimum.empty(),
                          "expect-save-at-least KEY AMOUNT");
                } else if constexpr (std::is_same_v<C, Script::ExpectSaveFile>) {
                    Check(words[0] == "expect-save-file" && arguments == 0, "expect-save-file");
                } else if constexpr (std::is_same_v<C, Script::Echo>) {
                    // Rebuilds the text from the split words: "echo", "a", "b" must give "a b".
                    // The text stays empty when there is no argument, so words[1] is not read
                    // before the check below refuses that case.
                    std::string text = arguments >= 1 ? words[1] : std::string();
                    for (std::size_t i = 2; i < words.size(); ++i) {
                        text += " " + words[i];
                    }
                    Check(words[0] == "echo" && arguments >= 1 && c.text == text,
                          "echo TEXT, its words joined by single spaces");
                } else {
                    // The condition depends on C, so it is evaluated only for a type that reaches
                    // this branch. A command added to the variant without a branch of its own
                    // therefore stops the build instead of going unchecked.
                    static_assert(!sizeof(C), "every command has its check");
                }
            },
            command);
}

// Compares the count first, then each command with the line it names. For the lines "# x", "" and
// "frames 2" there is one command line, and the one command must carry a number from 1 to 3 that
// leads to "frames 2", which is number 3.
void CheckScript(const Script& script, const std::vector<std::string>& lines) {
    std::size_t commandLines = 0;
    for (const std::string& line : lines) {
        commandLines += IsCommandLine(line) ? 1 : 0;
    }
    Check(script.lines.size() == commandLines, "one command per command line");
    for (const Script::Line& line : script.lines) {
        Check(line.number >= 1 && line.number <= lines.size(), "a command's line is in the script");
        // Line numbers start at 1; the range check above keeps the subtraction from wrapping at 0.
        const std::string& text = lines[line.number - 1];
        Check(IsCommandLine(text), "a command comes from a command line");
        CheckCommand(line.command, ScriptParser::SplitWords(text));
    }
}

// "fuzz.txt:N: why", N a command line of the script.
void CheckError(const ScriptError& error, const std::vector<std::string>& lines) {
    const std::string message = error.what();
    const std::string prefix = std::string(SOURCE) + ":";
    Check(message.starts_with(prefix), "the message names the script: " + message);
    // Reads the digits after the prefix by hand. In "fuzz.txt:12: why" the prefix takes 9
    // characters, the digits give 1 and then 12, and the loop stops at the colon at index 11.
    std::size_t number = 0;
    std::size_t at = prefix.size();
    while (at < message.size() && IsDigit(message[at])) {
        number = number * 10 + static_cast<std::size_t>(message[at++] - '0');
    }
    Check(at < message.size() && message[at] == ':', "the message names a line: " + message);
    // A message without digits, such as "fuzz.txt:: why", gets past the colon check with number 0
    // and is refused here. The range is tested before the line is looked up.
    Check(number >= 1 && number <= lines.size() && IsCommandLine(lines[number - 1]),
          "the named line holds a command: " + message);
}

}  // namespace
}  // namespace tankyard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tankyard;
    using namespace tankyard::fuzz;
    const std::string text(AsText(data, size));
    // Split before parsing, because both outcomes are judged against the same lines.
    const std::vector<std::string> lines = Lines(text);
    std::istringstream input(text);
    try {
        // A script either reads and has its commands checked, or throws a ScriptError whose
        // message is checked; an exception unrelated to ScriptError is not caught and ends the run
        // as a crash.
        CheckScript(ScriptParser::Parse(input, SOURCE), lines);
    } catch (const ScriptError& error) {
        CheckError(error, lines);
    }
    return 0;
}
