/*
 * Runs programs by fork and exec. A constructed object leaves its child running, output appended
 * to a file, until Wait collects it or the destructor kills it; Capture blocks until the program
 * ends and returns its standard output.
 */
#include "desktop/support/ChildProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tankyard {
namespace {

[[noreturn]] void Exec(const std::vector<std::string>& arguments,
                       const std::vector<std::string>& environment) {
    // putenv keeps the pointer itself, so the strings must outlive the call; they do until execvp.
    for (const auto& variable : environment) {
        putenv(const_cast<char*>(variable.c_str()));
    }
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only if execvp fails; _exit skips the exit handlers inherited from the parent.
    _exit(127);
}

// Death by a signal gives 128 plus its number, so SIGKILL, 9, becomes 137.
int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment,
                           const std::string& outputFile) {
    id = fork();
    if (id < 0) {
        throw std::runtime_error("cannot start " + arguments.front());
    }
    if (id == 0) {
        const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        Exec(arguments, environment);
    }
}

ChildProcess::~ChildProcess() {
    if (!exitCode) {
        kill(id, SIGKILL);
        Wait();
    }
}

void ChildProcess::Signal(int signal) const {
    kill(id, signal);
}

int ChildProcess::Wait() {
    // A child can be reaped only once, so its code is kept for later calls and for the
    // destructor's check.
    if (!exitCode) {
        int status = 0;
        waitpid(id, &status, 0);
        exitCode = ExitCodeOf(status);
    }
    return *exitCode;
}

std::string ChildProcess::Capture(const std::vector<std::string>& arguments,
                                  const std::vector<std::string>& environment) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        Exec(arguments, environment);
    }
    // While the parent holds a write end, read never reports the end of output.
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    ssize_t count = 0;
    // Drained before waitpid, as a child blocked on a full pipe would never exit.
    while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return output;
}

}  // namespace tankyard
