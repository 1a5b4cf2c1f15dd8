// Compares the flush the save performs every frame (twenty small keys, one of them changed)
// with the usual alternative of rewriting the whole preference file: write a temporary file,
// fsync it and rename it over the old one. Both run on files in the system's temporary
// directory (set TMPDIR to measure another disk). After the runs the ratio is printed; the
// program fails when the SQLite flush is not at least REQUIRED_RATIO times cheaper.

#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int KEY_COUNT = 20;
constexpr double REQUIRED_RATIO = 15.0;

const char* const SQLITE_FLUSH = "SqliteFlushOneChangedKeyOfTwenty";
const char* const FILE_REWRITE = "WholeFileRewriteWithFsync";

// Twenty keys and values of the sizes the save writes; the first value changes per frame.
std::map<std::string, std::string> SaveLikeValues() {
    std::map<std::string, std::string> values;
    for (int index = 0; index < KEY_COUNT; ++index) {
        values["KEY_" + std::to_string(index)] = "0,3,0,2,17,250,1000,4," + std::to_string(index);
    }
    return values;
}

void SqliteFlushOneChangedKeyOfTwenty(benchmark::State& state) {
    const tankyard::TemporaryFolder directory;
    tankyard::engine::SqlitePreferenceStore store(directory.Path() / "prefs.sqlite3");
    std::map<std::string, std::string> values = SaveLikeValues();
    long frame = 0;
    for (auto _ : state) {
        values.begin()->second = std::to_string(++frame);
        for (const auto& [key, value] : values) {
            store.Set(key, value);
        }
        store.Flush();
    }
}

void RewriteWholeFile(const std::filesystem::path& file,
                      const std::map<std::string, std::string>& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += key + "=" + value + "\n";
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0) {
        throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, file);
}

void WholeFileRewriteWithFsync(benchmark::State& state) {
    const tankyard::TemporaryFolder directory;
    const std::filesystem::path file = directory.Path() / "prefs.txt";
    std::map<std::string, std::string> values = SaveLikeValues();
    long frame = 0;
    for (auto _ : state) {
        values.begin()->second = std::to_string(++frame);
        RewriteWholeFile(file, values);
    }
}

BENCHMARK(SqliteFlushOneChangedKeyOfTwenty)->Name(SQLITE_FLUSH)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeFileRewriteWithFsync)->Name(FILE_REWRITE)->Unit(benchmark::kMicrosecond);

// Keeps the time per iteration of each benchmark so that main can compare them: the mean when
// the benchmark was repeated, else its one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (run.run_type == Run::RT_Iteration || mean) {
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    [[nodiscard]] const std::map<std::string, double>& Times() const { return times_; }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& times = reporter.Times();
    if (!times.contains(SQLITE_FLUSH) || !times.contains(FILE_REWRITE)) {
        return 0;
    }
    const double ratio = times.at(FILE_REWRITE) / times.at(SQLITE_FLUSH);
    const bool fastEnough = ratio >= REQUIRED_RATIO;
    std::printf("Whole-file rewrite / SQLite flush: %.1fx (required: at least %.0fx) %s\n", ratio,
                REQUIRED_RATIO, fastEnough ? "OK" : "TOO SLOW");
    return fastEnough ? 0 : 1;
}
