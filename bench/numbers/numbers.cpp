/*
 * Times two operations on amounts of very different sizes: making the display text and multiplying
 * by a decimal. Both benchmarks build the same list from a fixed seed before their timed loop,
 * then cycle through it, so a figure is an average over the magnitudes and comparable between
 * runs.
 */
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"
#include "numbers/MathUtils.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

using tankyard::BigInteger;
using tankyard::BigNumber;
using tankyard::Decimal;

// Amounts from 1 to 10^60 with a random fraction, spread evenly over the magnitudes as balances,
// prices and production rates are over a game.
std::vector<BigNumber> SpreadAmounts() {
    constexpr int COUNT = 1024;
    constexpr unsigned LARGEST_EXPONENT = 60;
    std::mt19937_64 random(42);
    std::vector<BigNumber> amounts;
    for (int i = 0; i < COUNT; ++i) {
        // Integer division gives steps of 17 or 18 amounts per power of ten: 0 to 17 get exponent
        // 0, 18 gets 1, and only the last, 1023, gets 60.
        const unsigned exponent = static_cast<unsigned>(i) * LARGEST_EXPONENT / (COUNT - 1);
        BigInteger stored;
        mpz_ui_pow_ui(stored.get_mpz_t(), 10, exponent);
        stored *= BigNumber::PRECISION();
        // Adds a fraction below 0.9 of the amount: a draw of 4.5 * 10^18 turns 1 into 1.45.
        // Multiplying comes before dividing, since the draw divided first would truncate to zero.
        stored += BigInteger(static_cast<unsigned long>(random() % 9000000000000000000UL)) *
                  stored / BigInteger(10000000000000000000UL);
        amounts.emplace_back(stored, tankyard::IgnorePrecision::Yes);
    }
    return amounts;
}

void BM_PrefixBigNumber(benchmark::State& state) {
    const std::vector<BigNumber> amounts = SpreadAmounts();
    std::size_t next = 0;
    for (auto _ : state) {
        std::string text = tankyard::MathUtils::PrefixBigNumber(amounts[next]);
        benchmark::DoNotOptimize(text);
        next = (next + 1) % amounts.size();
    }
}
BENCHMARK(BM_PrefixBigNumber);

void BM_MultiplyByDecimal(benchmark::State& state) {
    const std::vector<BigNumber> amounts = SpreadAmounts();
    const std::vector<Decimal> multipliers = {
            Decimal::Parse("1.05"), Decimal::Parse("0.1"),  Decimal(2),
            Decimal::Parse("1.25"), Decimal::Parse("3.60"), Decimal::Parse("0.03")};
    std::size_t next = 0;
    for (auto _ : state) {
        // The lists have 1024 and 6 entries, so the pairs repeat only after 3072 rounds.
        BigNumber product = amounts[next % amounts.size()] * multipliers[next % multipliers.size()];
        benchmark::DoNotOptimize(product);
        ++next;
    }
}
BENCHMARK(BM_MultiplyByDecimal);

}  // namespace

BENCHMARK_MAIN();
