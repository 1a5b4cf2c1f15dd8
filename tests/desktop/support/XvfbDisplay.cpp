/*
 * Runs an Xvfb server as a child process, learns its display number through a pipe and ends the
 * server on destruction.
 */
#include "desktop/support/XvfbDisplay.h"

#include <csignal>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tankyard {

XvfbDisplay::XvfbDisplay() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("cannot make a pipe for Xvfb");
    }
    server = fork();
    if (server == 0) {
        close(pipeEnds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // The write end stays open across the exec, so Xvfb can reach it by this number.
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        // Reached only when the exec fails; _exit skips the exit handlers copied from the test
        // process.
        _exit(127);
    }
    // If the parent kept this end open, the read below would never see the end of the pipe when
    // Xvfb dies early.
    close(pipeEnds[1]);
    // Xvfb writes the display number once it accepts connections.
    char buffer[32];
    std::string number;
    ssize_t count = 0;
    while (number.find('\n') == std::string::npos &&
           (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        number.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
    }
    // Cuts the line end, so "5\n" gives the name ":5".
    if (const auto end = number.find('\n'); end != std::string::npos) {
        number.resize(end);
    }
    name = ':' + number;
}

XvfbDisplay::~XvfbDisplay() {
    kill(server, SIGTERM);
    int status = 0;
    // Reaps the server, so it doesn't stay behind as a zombie.
    waitpid(server, &status, 0);
}

}  // namespace tankyard
