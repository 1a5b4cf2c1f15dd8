#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tankyard {

// A program the end-to-end tests start, with extra environment variables ("NAME=value") and
// its standard output and error going to a file. The destructor kills it if it still runs.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, const std::string& outputFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Signal(int signal) const;
    // Blocks until the program ends; returns its exit code, or 128 + the signal that ended it.
    int Wait();

    // Runs a program to its end and returns its standard output.
    static std::string Capture(const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment);

private:
    pid_t id = -1;
    std::optional<int> exitCode;
};

}  // namespace tankyard
