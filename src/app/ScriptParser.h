#pragma once

#include "app/Script.h"

#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tankyard {

// Reads automation scripts: one command per line, blank lines and lines starting with "#"
// skipped, arguments separated by spaces. A double-quoted argument may hold spaces; in it \" is
// a quote, \\ a backslash and \n a line break. Every mistake throws ScriptError naming the
// script and the line ("script.txt:4: unknown command \"clik\""), so a script that does not read
// never starts.
class ScriptParser {
public:
    // The file name that stands for standard input.
    static constexpr std::string_view STANDARD_INPUT = "-";
    // How long "wait PATH" waits without a limit of its own, in seconds of game time.
    static constexpr double DEFAULT_WAIT_SECONDS = 60.0;

    // Reads the script in `file`, or from `standardInput` when the file is "-".
    [[nodiscard]] static Script Load(const std::filesystem::path& file,
                                     std::istream& standardInput);
    // `source` is what messages call the script.
    [[nodiscard]] static Script Parse(std::istream& input, std::string source);

    // The arguments of one line, quotes resolved. Throws std::invalid_argument saying what is
    // wrong with the quoting.
    [[nodiscard]] static std::vector<std::string> SplitWords(std::string_view line);
};

}  // namespace tankyard
