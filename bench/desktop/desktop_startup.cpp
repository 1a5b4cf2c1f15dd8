// Time from starting the tankyard process to its first drawn frame: the process is started
// with --frames 1 (on a fresh data folder, as a first run) and timed until it has drawn that
// frame and ended, so the figure includes the shutdown and is an upper bound. Run under a
// display, e.g.
//   xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 build/<dir>/bench/desktop/bench_desktop_startup
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the game once; false when it did not end normally.
bool RunToFirstFrame(const std::filesystem::path& dataDir) {
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string data = dataDir.string();
        const std::string config = (dataDir / "settings.json").string();
        execl(TANKYARD_EXECUTABLE, TANKYARD_EXECUTABLE, "--data-dir", data.c_str(), "--config",
              config.c_str(), "--frames", "1", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto root = std::filesystem::temp_directory_path() /
                      ("tankyard-startup-" + std::to_string(getpid()));
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto dataDir = root / std::to_string(run++);
        std::filesystem::create_directories(dataDir);
        state.ResumeTiming();
        if (!RunToFirstFrame(dataDir)) {
            state.SkipWithError("tankyard did not draw its first frame");
            break;
        }
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ProcessStartToFirstFrame)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10)
        ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
