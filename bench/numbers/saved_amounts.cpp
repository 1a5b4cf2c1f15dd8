// What hostile amounts in a save cost: refusing a text of megabytes, reading the largest amount a
// save may hold, and showing an amount of that size against one of ten million digits, which a
// save could hold before amounts were bounded by the display.
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"
#include "numbers/FormatError.h"
#include "numbers/MathUtils.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace {

using tankyard::BigInteger;
using tankyard::BigNumber;
using tankyard::Decimal;
using tankyard::FormatError;

constexpr std::size_t TEN_MEGABYTES = 10 * 1024 * 1024;

template <typename Parse>
void RefuseTenMegabytes(benchmark::State& state, Parse parse) {
    const std::string text(TEN_MEGABYTES, '9');
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(parse(text));
            state.SkipWithError("a text of ten megabytes was read");
        } catch (const FormatError& error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
}

void BM_RefuseTenMegabyteAmount(benchmark::State& state) {
    RefuseTenMegabytes(state, [](const std::string& text) { return BigNumber::Parse(text); });
}
BENCHMARK(BM_RefuseTenMegabyteAmount);

void BM_RefuseTenMegabyteDecimal(benchmark::State& state) {
    RefuseTenMegabytes(state, [](const std::string& text) { return Decimal::Parse(text); });
}
BENCHMARK(BM_RefuseTenMegabyteDecimal);

void BM_ParseLargestSavedAmount(benchmark::State& state) {
    const std::string text = std::string(2043, '9') + ".99";
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigNumber::Parse(text));
    }
}
BENCHMARK(BM_ParseLargestSavedAmount);

// The display text of a balance of the given number of digits, as the hub makes it every frame.
void BM_ShowBalanceOfDigits(benchmark::State& state) {
    BigInteger whole;
    mpz_ui_pow_ui(whole.get_mpz_t(), 10, static_cast<unsigned long>(state.range(0)) - 1);
    const BigNumber balance(whole);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tankyard::MathUtils::PrefixBigNumber(balance));
    }
}
BENCHMARK(BM_ShowBalanceOfDigits)->Arg(2043)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowBalanceOfDigits)->Arg(10000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
