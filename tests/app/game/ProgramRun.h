#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tankyard {

// A program run to its end as a person would run it from a shell: standard input from a file,
// standard output and error kept apart.
struct ProgramRun {
    int exitCode = 0;
    std::string out;
    std::string errors;

    // The output goes through files in `folder`. The exit code is 128 + the signal for a
    // program that a signal ended.
    static ProgramRun Run(const std::vector<std::string>& arguments,
                          const std::filesystem::path& input, const std::filesystem::path& folder);
};

}  // namespace tankyard
