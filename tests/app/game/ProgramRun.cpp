/*
 * Starts a program with posix_spawn, its three standard streams redirected to files, waits for its
 * end and hands back the exit code with both outputs. Files take the place of pipes, so a child
 * with much to say can't block on a full pipe while the parent sits in waitpid. Their names are
 * fixed, so runs that share a folder must follow one another.
 */
#include "app/game/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace tankyard {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The redirections of the child's standard streams.
class Redirections {
public:
    Redirections(const std::filesystem::path& input, const std::filesystem::path& out,
                 const std::filesystem::path& errors) {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
        // O_TRUNC empties what an earlier run in the same folder left, so its text can't show up
        // in this result.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    ~Redirections() { posix_spawn_file_actions_destroy(&actions); }
    // A copy would destroy the same file actions twice.
    Redirections(const Redirections&) = delete;
    Redirections& operator=(const Redirections&) = delete;

    const posix_spawn_file_actions_t* Actions() const { return &actions; }

private:
    posix_spawn_file_actions_t actions{};
};

}  // namespace

ProgramRun ProgramRun::Run(const std::vector<std::string>& arguments,
                           const std::filesystem::path& input,
                           const std::filesystem::path& folder) {
    const auto outPath = folder / "program-out.txt";
    const auto errorsPath = folder / "program-errors.txt";
    const Redirections redirections(input, outPath, errorsPath);
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        // The pointers borrow from `arguments`, which outlives the spawn; posix_spawn wants char*
        // but leaves the text alone.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn doesn't search PATH, so the first argument must be a path to the program.
    if (posix_spawn(&child, argv[0], redirections.Actions(), nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + arguments.front());
    }
    int status = 0;
    // The outputs are complete only once the child has ended, so this comes before ReadAll. A
    // child ended by signal 9 gives 137.
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadAll(outPath),
            ReadAll(errorsPath)};
}

}  // namespace tankyard
