// The CPU an idle game costs: the windowed game in its hub with the part-built Tiger shown and
// nothing moving but the once-a-second production tick, measured over 30 s after it has settled,
// together with the X server that shows it. The time is read from /proc (user and system time
// of the game process and of the X server of $DISPLAY). Run under a display with Mesa's software
// renderer, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" env LIBGL_ALWAYS_SOFTWARE=1 bench_desktop_idle
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr auto SETTLE = 8s;
constexpr auto MEASURED = 30s;

// User and system CPU seconds a process has used so far.
std::optional<double> CpuSeconds(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(file, line) || line.rfind(')') == std::string::npos) {
        return std::nullopt;
    }
    // The fields after the command name: state is the first, user and system time the 12th and
    // 13th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::vector<std::string> values;
    for (std::string value; fields >> value;) {
        values.push_back(value);
    }
    if (values.size() < 13) {
        return std::nullopt;
    }
    const double ticks = std::stod(values[11]) + std::stod(values[12]);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The X server whose command line names the display, such as "Xvfb :99 -screen 0 ...".
std::optional<pid_t> XServerOf(const std::string& display) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream file(entry.path() / "cmdline", std::ios::binary);
        std::vector<std::string> arguments;
        for (std::string argument; std::getline(file, argument, '\0');) {
            arguments.push_back(argument);
        }
        if (arguments.empty()) {
            continue;
        }
        const std::string program = std::filesystem::path(arguments[0]).filename().string();
        const bool isServer = program == "Xvfb" || program == "Xorg" || program == "X";
        for (std::size_t i = 1; isServer && i < arguments.size(); ++i) {
            if (arguments[i] == display) {
                return static_cast<pid_t>(std::stoi(name));
            }
        }
    }
    return std::nullopt;
}

pid_t StartGame(const std::filesystem::path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string data = (folder / "data").string();
        const std::string config = (folder / "settings.json").string();
        execl(TANKYARD_YARD_GAME, TANKYARD_YARD_GAME, "--data-dir", data.c_str(), "--config",
              config.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

void BM_IdleHubWithTheTiger(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::optional<pid_t> server = XServerOf(display);
    tankyard::TemporaryFolder folder;
    for (auto _ : state) {
        const pid_t game = StartGame(folder.Path());
        std::this_thread::sleep_for(SETTLE);
        const auto gameBefore = CpuSeconds(game);
        const auto serverBefore = server ? CpuSeconds(*server) : std::nullopt;
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(MEASURED);
        const auto gameAfter = CpuSeconds(game);
        const auto serverAfter = server ? CpuSeconds(*server) : std::nullopt;
        const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        kill(game, SIGTERM);
        int status = 0;
        waitpid(game, &status, 0);
        if (!gameBefore || !gameAfter) {
            state.SkipWithError("the game did not keep running");
            return;
        }
        state.SetIterationTime(seconds);
        const double gameShare = (*gameAfter - *gameBefore) / seconds * 100.0;
        state.counters["game_cpu_percent"] = gameShare;
        if (serverBefore && serverAfter) {
            const double serverShare = (*serverAfter - *serverBefore) / seconds * 100.0;
            state.counters["x_server_cpu_percent"] = serverShare;
            state.counters["total_cpu_percent"] = gameShare + serverShare;
        }
    }
}
BENCHMARK(BM_IdleHubWithTheTiger)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
