// How big the save's write-ahead log grows over a long run: 100 000 frames of a save of the
// game's size (twenty keys, about 8 KB) with three keys changed in every frame, as the clock,
// the cash and one more value change while the game is played. Reports the largest size the log
// reached, its size at the end and the database's, in bytes. The log's size is read in every
// frame, which the time per frame includes.

#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr int KEY_COUNT = 20;
constexpr int FRAMES = 100'000;

std::string Key(int index) {
    return "KEY_" + std::to_string(index);
}

std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code absent;
    const std::uintmax_t size = std::filesystem::file_size(file, absent);
    return absent ? 0 : size;
}

void WriteAheadLogOverAHundredThousandFrames(benchmark::State& state) {
    const tankyard::TemporaryFolder directory;
    const std::filesystem::path file = directory.Path() / "prefs.sqlite3";
    std::filesystem::path log = file;
    log += "-wal";
    tankyard::engine::SqlitePreferenceStore store(file);
    for (int index = 0; index < KEY_COUNT; ++index) {
        store.Set(Key(index), std::string(400, 'x'));
    }
    store.Flush();
    std::int64_t frame = 0;
    std::uintmax_t largest = 0;
    for (auto _ : state) {
        ++frame;
        store.Set(Key(0), std::to_string(637'000'000'000'000'000 + frame));
        store.Set(Key(1), std::to_string(frame * 37) + std::string(390, '7'));
        store.Set(Key(2 + static_cast<int>(frame % (KEY_COUNT - 2))),
                  std::to_string(frame) + std::string(395, '.'));
        store.Flush();
        largest = std::max(largest, SizeOf(log));
    }
    state.counters["log_largest_bytes"] = static_cast<double>(largest);
    state.counters["log_end_bytes"] = static_cast<double>(SizeOf(log));
    state.counters["database_bytes"] = static_cast<double>(SizeOf(file));
}

BENCHMARK(WriteAheadLogOverAHundredThousandFrames)
        ->Iterations(FRAMES)
        ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
