// What content delivery costs the game. Run from a release build:
//   build/release/bench/content/bench_content_delivery --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
//
// VerifyFourCachedPackages is the start-up's check that the packages in the cache are whole:
// each read and hashed against the catalogue (target: at most 20 ms for all four). The
// LoopbackDownload benchmarks fetch a large synthetic package from a server on 127.0.0.1 into
// the cache, hashed and written as the game does it, polled as fast as possible and once per
// 60 Hz frame (target: at least 100 MB/s).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "content/ContentCache.h"
#include "content/ContentCatalogue.h"
#include "content/ContentFormat.h"
#include "content/ContentPackageLoader.h"
#include "content/ContentServer.h"
#include "content/ContentTransport.h"
#include "content/Sha256.h"
#include "engine/Log.h"
#include "support/TemporaryFolder.h"

namespace tankyard {
namespace {

constexpr std::size_t LARGE_PACKAGE_BYTES = 48u * 1024u * 1024u;
constexpr std::chrono::microseconds FRAME{16'667};

const std::filesystem::path BUILT_CONTENT = std::filesystem::path(TANKYARD_BINARY_DIR) / "content";

ContentCatalogue BuiltCatalogue() {
    std::ifstream file(BUILT_CONTENT / ContentFormat::CATALOGUE_FILE, std::ios::binary);
    return ContentCatalogue::Parse(
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

void VerifyFourCachedPackages(benchmark::State& state) {
    const ContentCatalogue catalogue = BuiltCatalogue();
    const TemporaryFolder folder;
    for (const ContentCatalogue::Entry& entry : catalogue.Entries()) {
        std::filesystem::copy_file(BUILT_CONTENT / entry.file, folder.Path() / entry.sha256);
    }
    engine::Log log;
    for (auto _ : state) {
        const ContentCache cache(folder.Path(), log);
        uint64_t missing = 0;
        for (const ContentCatalogue::Entry& entry : catalogue.Entries()) {
            missing += cache.MissingBytes(entry);
        }
        if (missing != 0) {
            state.SkipWithError("a cached package did not verify");
        }
    }
}
BENCHMARK(VerifyFourCachedPackages)->Unit(benchmark::kMillisecond);

// A server with one large package of random bytes, and its catalogue entry.
struct LargePackageServer {
    LargePackageServer() {
        std::vector<uint8_t> bytes(LARGE_PACKAGE_BYTES);
        std::mt19937_64 random(42);
        for (auto& byte : bytes) {
            byte = static_cast<uint8_t>(random());
        }
        entry = {"Large", "LARGE.glb", bytes.size(), Sha256::Hex(bytes)};
        server.SetFiles({{entry.file, std::move(bytes)}});
    }

    ContentServer server;
    ContentCatalogue::Entry entry;
};

enum class Polling { AsFastAsPossible, OncePerFrame };

void LoopbackDownload(benchmark::State& state, Polling polling) {
    static LargePackageServer remote;
    const TemporaryFolder folder;
    engine::Log log;
    ContentCache cache(folder.Path(), log);
    ContentTransport transport({std::chrono::milliseconds(2000), std::chrono::milliseconds(2000)});
    for (auto _ : state) {
        std::shared_ptr<ContentCacheWriter> writer = cache.BeginWrite(remote.entry);
        const auto transfer = transport.Start(
                remote.server.Url() + "/" + remote.entry.file,
                {ContentTransport::BodySize::Rule::Exactly, remote.entry.size},
                [writer](std::span<const uint8_t> bytes) { return writer->Append(bytes); });
        auto nextFrame = std::chrono::steady_clock::now();
        while (!transfer->IsDone()) {
            transport.Poll();
            if (polling == Polling::OncePerFrame) {
                nextFrame += FRAME;
                std::this_thread::sleep_until(nextFrame);
            }
        }
        if (transfer->GetState() != ContentTransfer::State::Succeeded || writer->Commit()) {
            state.SkipWithError("the download failed");
            break;
        }
        cache.Remove(remote.entry);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * remote.entry.size));
}
BENCHMARK_CAPTURE(LoopbackDownload, PolledAsFastAsPossible, Polling::AsFastAsPossible)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
BENCHMARK_CAPTURE(LoopbackDownload, PolledOncePerFrame, Polling::OncePerFrame)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();

}  // namespace
}  // namespace tankyard

BENCHMARK_MAIN();
