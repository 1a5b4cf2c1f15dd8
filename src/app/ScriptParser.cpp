/*
 * Turns the text of an automation script into a Script, one command for each line that is neither
 * blank nor a comment. Load picks the stream and Parse goes through it; SplitWords cuts a line
 * into words, and ReadCommand finds the first word in the SYNTAXES table, checks the number of
 * arguments and calls that row's reader. Nothing is played here. The helpers throw plain
 * exceptions without a position; Parse catches them and throws a ScriptError with source and line
 * number, so the first bad line ends the reading and no partial script comes back.
 */
#include "app/ScriptParser.h"

#include "app/ScriptError.h"
#include "numbers/BigNumber.h"
#include "numbers/FormatError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>

namespace tankyard {
namespace {

using Arguments = std::span<const std::string>;

// A mistake in one line; the parser adds where it is.
class LineError : public std::runtime_error {
public:
    explicit LineError(const std::string& message) : std::runtime_error(message) {}
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::optional<double> ReadFiniteNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12px" stops at the 'p' and is refused. from_chars also
    // accepts "inf" and "nan", hence the isfinite check, and it takes no leading '+' or space.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The offset is kept as a float, which a finite double beyond its range would turn into an
// infinite drag.
float ReadPixels(std::string_view command, std::string_view name, const std::string& text) {
    const auto value = ReadFiniteNumber(text);
    // "1e39" is a finite double but lies above the largest float, about 3.4e38, so it is refused
    // here.
    if (!value || std::abs(*value) > std::numeric_limits<float>::max()) {
        throw LineError(std::string(command) + ": " + std::string(name) +
                        " must be a number of pixels, got " + Quoted(text));
    }
    return static_cast<float>(*value);
}

double ReadPositiveSeconds(std::string_view command, const std::string& text) {
    const auto value = ReadFiniteNumber(text);
    if (!value || *value <= 0.0) {
        throw LineError(std::string(command) + ": expected a number of seconds above 0, got " +
                        Quoted(text));
    }
    return *value;
}

std::int64_t ReadFrames(const std::string& text) {
    std::int64_t frames = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    // "2.5" stops at the point, "0" is below 1, and a number too large for 64 bits sets the error;
    // all three are refused.
    if (error != std::errc() || end != text.data() + text.size() || frames < 1) {
        throw LineError("frames: expected a whole number of frames above 0, got " + Quoted(text));
    }
    return frames;
}

// "+90" or "-3600.5": the sign is required, so that a script says which way the clock goes.
double ReadClockMove(const std::string& text) {
    const bool hasSign = !text.empty() && (text.front() == '+' || text.front() == '-');
    // The sign is cut off first because from_chars does not accept a '+'. "-3600.5" is read as
    // 3600.5 and negated at the end.
    const auto magnitude =
            hasSign ? ReadFiniteNumber(std::string_view(text).substr(1)) : std::nullopt;
    // signbit, so that "+-0" is refused as "+-60" is.
    if (!magnitude || std::signbit(*magnitude)) {
        throw LineError("clock: expected +SECONDS or -SECONDS, got " + Quoted(text));
    }
    return text.front() == '-' ? -*magnitude : *magnitude;
}

// An amount in the save's own form, "1500" or "2.5", checked as the game reads saved amounts.
std::string ReadAmount(const std::string& text) {
    // Parsing serves only as the check; the command keeps the text as written.
    try {
        (void)BigNumber::Parse(text);
    } catch (const FormatError&) {
        throw LineError("expect-save-at-least: expected an amount such as 1500 or 2.5, got " +
                        Quoted(text));
    }
    return text;
}

// The state words may come as separate arguments or quoted together.
Script::ObjectState ReadState(Arguments words) {
    // Splitting each argument again makes active interactable and "active interactable" the same
    // two words. An argument of blanks alone adds none.
    std::vector<std::string> split;
    for (const auto& word : words) {
        std::istringstream parts(word);
        for (std::string part; parts >> part;) {
            split.push_back(part);
        }
    }
    // Returns the error instead of throwing it, so that each check below has a visible throw.
    const auto wrong = [](std::string_view what) {
        return LineError("expect-state: " + std::string(what) + "; write " +
                         std::string(Script::ACTIVE) + " or " + std::string(Script::INACTIVE) +
                         ", then for a button or a toggle " + std::string(Script::INTERACTABLE) +
                         " or " + std::string(Script::NOT_INTERACTABLE));
    };
    if (split.empty() || split.size() > 2) {
        throw wrong("expected one or two words");
    }
    Script::ObjectState state;
    if (split[0] != Script::ACTIVE && split[0] != Script::INACTIVE) {
        throw wrong(Quoted(split[0]) + " is not a state");
    }
    state.active = split[0] == Script::ACTIVE;
    // With a single word, `interactable` stays as a new ObjectState has it.
    if (split.size() == 2) {
        if (split[1] != Script::INTERACTABLE && split[1] != Script::NOT_INTERACTABLE) {
            throw wrong(Quoted(split[1]) + " is not a state");
        }
        state.interactable = split[1] == Script::INTERACTABLE;
    }
    return state;
}

// As a maximum it switches the upper check off, since no count can exceed it.
constexpr std::size_t ANY_NUMBER = std::numeric_limits<std::size_t>::max();

// One row of the command table. ReadCommand checks the count against `minimum` and `maximum`
// before it calls `read`, so a reader may index the arguments up to `minimum` unchecked but must
// test the size for those beyond.
struct Syntax {
    std::string_view name;
    // Only for the message about a wrong count; it does not steer the parsing, so it has to be
    // kept in step with the limits by hand.
    std::string_view arguments;
    std::size_t minimum = 0;
    std::size_t maximum = 0;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    Script::Command (*read)(Arguments arguments) = nullptr;
};

// The search takes the first row with a matching name, so names must be unique. A new command
// needs a row here and an alternative in Script::Command.
const std::array SYNTAXES = {
        Syntax{"click", "PATH", 1, 1,
               [](Arguments a) -> Script::Command {
                   return Script::Click{a[0]};
               }},
        Syntax{"click-if", "PATH", 1, 1,
               [](Arguments a) -> Script::Command {
                   return Script::ClickIfUsable{a[0]};
               }},
        Syntax{"drag", "PATH DX DY", 3, 3,
               [](Arguments a) -> Script::Command {
                   // The command's name is passed along just for the error text.
                   const glm::vec2 offset(ReadPixels("drag", "DX", a[1]),
                                          ReadPixels("drag", "DY", a[2]));
                   return Script::Drag{a[0], offset};
               }},
        Syntax{"drag-if", "PATH DX DY", 3, 3,
               [](Arguments a) -> Script::Command {
                   const glm::vec2 offset(ReadPixels("drag-if", "DX", a[1]),
                                          ReadPixels("drag-if", "DY", a[2]));
                   return Script::DragIfActive{a[0], offset};
               }},
        Syntax{"frames", "N", 1, 1,
               [](Arguments a) -> Script::Command {
                   return Script::StepFrames{ReadFrames(a[0])};
               }},
        Syntax{"seconds", "S", 1, 1,
               [](Arguments a) -> Script::Command {
                   return Script::StepSeconds{ReadPositiveSeconds("seconds", a[0])};
               }},
        Syntax{"clock", "+SECONDS|-SECONDS", 1, 1,
               [](Arguments a) -> Script::Command {
                   return Script::MoveClock{ReadClockMove(a[0])};
               }},
        Syntax{"wait", "PATH [SECONDS]", 1, 2,
               [](Arguments a) -> Script::Command {
                   // The limit may be left out: "wait Canvas/Hub" waits for the default time,
                   // "wait Canvas/Hub 5" for at most 5 seconds.
                   return Script::WaitFor{a[0], a.size() > 1 ? ReadPositiveSeconds("wait", a[1])
                                                             : ScriptParser::DEFAULT_WAIT_SECONDS};
               }},
        Syntax{"wait-gone", "PATH [SECONDS]", 1, 2,
               [](Arguments a) -> Script::Command {
                   return Script::WaitUntilGone{
                           a[0], a.size() > 1 ? ReadPositiveSeconds("wait-gone", a[1])
                                              : ScriptParser::DEFAULT_WAIT_SECONDS};
               }},
        Syntax{"text", "PATH", 1, 1,
               [](Arguments a) -> Script::Command {
                   return Script::PrintText{a[0]};
               }},
        Syntax{"state", "PATH", 1, 1,
               [](Arguments a) -> Script::Command {
                   return Script::PrintState{a[0]};
               }},
        Syntax{"rotation", "PATH", 1, 1,
               [](Arguments a) -> Script::Command {
                   return Script::PrintRotation{a[0]};
               }},
        Syntax{"save", "KEY", 1, 1,
               [](Arguments a) -> Script::Command {
                   return Script::PrintSave{a[0]};
               }},
        Syntax{"expect-text", "PATH TEXT", 2, 2,
               [](Arguments a) -> Script::Command {
                   return Script::ExpectText{a[0], a[1]};
               }},
        Syntax{"expect-state", "PATH STATE", 2, ANY_NUMBER,
               [](Arguments a) -> Script::Command {
                   // The row has no upper limit, so surplus state words reach ReadState, whose
                   // message lists the words allowed.
                   return Script::ExpectState{a[0], ReadState(a.subspan(1))};
               }},
        Syntax{"expect-save", "KEY VALUE", 2, 2,
               [](Arguments a) -> Script::Command {
                   return Script::ExpectSave{a[0], a[1]};
               }},
        Syntax{"expect-save-at-least", "KEY AMOUNT", 2, 2,
               [](Arguments a) -> Script::Command {
                   return Script::ExpectSaveAtLeast{a[0], ReadAmount(a[1])};
               }},
        Syntax{"expect-save-file", "nothing", 0, 0,
               [](Arguments) -> Script::Command {
                   return Script::ExpectSaveFile{};
               }},
        Syntax{"echo", "TEXT", 1, ANY_NUMBER,
               [](Arguments a) -> Script::Command {
                   std::string text = a[0];
                   // Words are joined by one space however many stood between them; a quoted text
                   // keeps its own spacing.
                   for (const auto& word : a.subspan(1)) {
                       text += " " + word;
                   }
                   return Script::Echo{text};
               }},
};

std::string CountOf(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

// `words` must not be empty. Parse ensures this by skipping blank lines first: a line with some
// other character gives at least one word, or SplitWords throws.
Script::Command ReadCommand(const std::vector<std::string>& words) {
    const std::string& name = words.front();
    const auto syntax = std::find_if(SYNTAXES.begin(), SYNTAXES.end(),
                                     [&name](const Syntax& s) { return s.name == name; });
    if (syntax == SYNTAXES.end()) {
        throw LineError("unknown command " + Quoted(name));
    }
    // A view into `words`, without the command's name. It is valid only during this call, so the
    // readers copy the strings they keep.
    const Arguments arguments = Arguments(words).subspan(1);
    if (arguments.size() < syntax->minimum || arguments.size() > syntax->maximum) {
        // Reads as "click takes PATH, got 2 arguments"; the row whose text is "nothing" gives
        // "expect-save-file takes nothing, got 1 argument".
        throw LineError(name + " takes " + std::string(syntax->arguments) + ", got " +
                        CountOf(arguments.size()));
    }
    return syntax->read(arguments);
}

bool IsSkipped(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    // A '#' starts a comment only as the first character after the indentation; further on it
    // belongs to a word, so "echo a # b" prints all of it.
    return first == std::string_view::npos || line[first] == '#';
}

// What the escape of `escaped` stands for in a quoted word: only the three the script language
// has, so that a backslash meant literally (a Windows-style path) is told, not silently dropped.
char Unescaped(char escaped) {
    switch (escaped) {
        case '"':
        case '\\':
            return escaped;
        case 'n':
            return '\n';
        default:
            throw std::invalid_argument(std::string("\"\\") + escaped +
                                        "\" is no escape: write \\\" for a quote, \\\\ for a "
                                        "backslash or \\n for a line break");
    }
}

// The text of a quoted word from just after its opening quote; `position` ends after the
// closing one.
std::string ReadQuoted(std::string_view line, std::size_t& position) {
    std::string word;
    while (position < line.size()) {
        const char c = line[position++];
        if (c == '"') {
            return word;
        }
        // The character after the backslash is consumed together with it, so an escaped quote does
        // not end the word. A backslash at the very end of the line is added as text, and the
        // missing quote is then reported below.
        if (c == '\\' && position < line.size()) {
            word += Unescaped(line[position++]);
        } else {
            word += c;
        }
    }
    throw std::invalid_argument("a quote is not closed");
}

// These must be the same characters that IsSkipped and the unquoted branch of SplitWords look for.
// If they differed, a line that is not skipped could split into no words, or SplitWords could stop
// advancing.
bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

Script ScriptParser::Load(const std::filesystem::path& file, std::istream& standardInput) {
    if (file == STANDARD_INPUT) {
        return Parse(standardInput, "<stdin>");
    }
    // Some platforms open a folder as a stream that yields no text, which would pass for an empty
    // script.
    if (std::filesystem::is_directory(file)) {
        throw ScriptError("cannot read the script " + Quoted(file.string()) + ": it is a folder");
    }
    std::ifstream input(file);
    if (!input) {
        throw ScriptError("cannot read the script " + Quoted(file.string()) + ": " +
                          std::strerror(errno));
    }
    return Parse(input, file.string());
}

Script ScriptParser::Parse(std::istream& input, std::string source) {
    Script script{.source = std::move(source), .lines = {}};
    std::string line;
    // The count goes up in the loop header, which `continue` runs too, so skipped lines are
    // numbered as an editor shows them.
    for (std::size_t number = 1; std::getline(input, line); ++number) {
        // Lines ending in CR LF keep the CR after getline. Left in, it would become part of the
        // last word, and a blank line would look like an unknown command.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (IsSkipped(line)) {
            continue;
        }
        try {
            // Splitting and reading share one try, so quoting mistakes and wrong arguments alike
            // get a prefix such as "script.txt:4: ".
            script.lines.push_back({number, ReadCommand(SplitWords(line))});
        } catch (const std::exception& mistake) {
            throw ScriptError(script.source + ":" + std::to_string(number) + ": " + mistake.what());
        }
    }
    return script;
}

// For example, expect-text A/B "two words" gives three words: expect-text, A/B and two words.
std::vector<std::string> ScriptParser::SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t position = 0;
    while (true) {
        while (position < line.size() && IsSpace(line[position])) {
            ++position;
        }
        if (position == line.size()) {
            return words;
        }
        // Quotes count only at the start of a word: a"b stays as written. An empty pair gives an
        // empty word, which is how a script can expect an empty text.
        if (line[position] == '"') {
            ++position;
            words.push_back(ReadQuoted(line, position));
            // Without this check "a"b would quietly become two words.
            if (position < line.size() && !IsSpace(line[position])) {
                throw std::invalid_argument("a closing quote must be followed by a space");
            }
            continue;
        }
        // Without a further blank, find_first_of returns npos, which min turns into the end of the
        // line. The character at `position` is not a blank, so the word has at least one character
        // and the loop moves on.
        const std::size_t end = std::min(line.find_first_of(" \t", position), line.size());
        words.emplace_back(line.substr(position, end - position));
        position = end;
    }
}

}  // namespace tankyard
