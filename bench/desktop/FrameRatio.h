#pragma once

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

namespace tankyard {

// Times an empty frame and a drawn one in turn, so that both see the same machine state, and
// reports their means in milliseconds ("empty_ms" and `drawnCounter`) and their ratio. The
// ratio is of wall-clock times: a frame spends most of its time in the renderer and the display
// server, where the process's CPU time does not see it. What `prepare` does before each pair is
// not timed.
template <typename Prepare, typename EmptyFrame, typename DrawnFrame>
void MeasureFrameRatio(benchmark::State& state, const std::string& drawnCounter, Prepare prepare,
                       EmptyFrame emptyFrame, DrawnFrame drawnFrame) {
    using Clock = std::chrono::steady_clock;
    Clock::duration empty{};
    Clock::duration drawn{};
    for (auto _ : state) {
        prepare();
        const auto start = Clock::now();
        emptyFrame();
        const auto middle = Clock::now();
        drawnFrame();
        const auto end = Clock::now();
        empty += middle - start;
        drawn += end - middle;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["empty_ms"] =
            std::chrono::duration<double, std::milli>(empty).count() / iterations;
    state.counters[drawnCounter] =
            std::chrono::duration<double, std::milli>(drawn).count() / iterations;
    state.counters["ratio"] =
            std::chrono::duration<double>(drawn) / std::chrono::duration<double>(empty);
}

}  // namespace tankyard
