// Production and stage-buying costs of the vehicle models, the prices against their step-by-step
// definition. Run from a release build:
//   build/<dir>/bench/vehicles/bench_vehicles --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstdint>
#include <vector>

#include "PlayedModels.h"
#include "vehicles/StepByStepPrices.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {
namespace {

// The sum as game code writes it with BigNumber's own operators.
void ProductionSumOfModels(benchmark::State& state) {
    VehicleModelMap& models = PlayedModels().VehicleModels();
    for (auto _ : state) {
        BigNumber total = BigNumber::ONE();
        for (auto& entry : models) {
            for (const VehiclePartModel& part : entry.model.parts())
                total += part.Production();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(ProductionSumOfModels);

// The same sum on preallocated GMP integers: the floor any amount type on GMP can reach.
void ProductionSumOfBareGmp(benchmark::State& state) {
    std::vector<mpz_t> productions(88);
    std::size_t index = 0;
    for (auto& entry : PlayedModels().VehicleModels()) {
        for (const VehiclePartModel& part : entry.model.parts()) {
            mpz_init_set(productions[index++], part.Production().Value().get_mpz_t());
        }
    }
    mpz_t one;
    mpz_t total;
    mpz_init_set(one, BigNumber::ONE().Value().get_mpz_t());
    mpz_init2(total, 256);
    for (auto _ : state) {
        mpz_set(total, one);
        for (const mpz_t& production : productions)
            mpz_add(total, total, production);
        benchmark::DoNotOptimize(total[0]._mp_d);
        benchmark::ClobberMemory();
    }
    for (mpz_t& production : productions)
        mpz_clear(production);
    mpz_clear(one);
    mpz_clear(total);
}
BENCHMARK(ProductionSumOfBareGmp);

// The part model's prices, and their step-by-step definition as the baseline of the same run.
struct ModelPrices {
    static int32_t BuildAmount(const VehiclePartModel& part, BigNumber& money) {
        return part.CalculateBuildAmount(money);
    }
    static BigNumber BuildCost(const VehiclePartModel& part, int32_t amount) {
        return part.CalculateBuildCost(amount);
    }
};

struct StepByStepPrices {
    static int32_t BuildAmount(const VehiclePartModel& part, BigNumber& money) {
        return StepByStepBuildAmount(part, money);
    }
    static BigNumber BuildCost(const VehiclePartModel& part, int32_t amount) {
        return StepByStepBuildCost(part, amount);
    }
};

// Maximum buy mode on a 5000-stage part with cash for every stage.
template <typename Prices>
void BuildAmountOf5000Stages(benchmark::State& state) {
    const VehiclePartModel machineGuns(14, VehicleType::TIGER);
    const BigNumber cash = machineGuns.CalculateBuildCost(machineGuns.StagesCount()) + 1;
    for (auto _ : state) {
        BigNumber money = cash;
        benchmark::DoNotOptimize(Prices::BuildAmount(machineGuns, money));
        benchmark::DoNotOptimize(money);
    }
    state.counters["stages"] = machineGuns.StagesCount();
}
BENCHMARK_TEMPLATE(BuildAmountOf5000Stages, ModelPrices)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BuildAmountOf5000Stages, StepByStepPrices)->Unit(benchmark::kMicrosecond);

// The price of a purchase of every stage of a 5000-stage part.
template <typename Prices>
void BuildCostOf5000Stages(benchmark::State& state) {
    const VehiclePartModel machineGuns(14, VehicleType::TIGER);
    for (auto _ : state)
        benchmark::DoNotOptimize(Prices::BuildCost(machineGuns, machineGuns.StagesCount()));
}
BENCHMARK_TEMPLATE(BuildCostOf5000Stages, ModelPrices)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BuildCostOf5000Stages, StepByStepPrices)->Unit(benchmark::kMicrosecond);

// One frame of the build shop in maximum mode at the end of the game: the 22 StuG III rows, half
// built, with cash (10^17) that finishes 7 parts, buys some stages of 11 and not one of the 4
// dearest, whose rows ask for the price of one stage instead.
template <typename Prices>
void MaxRowsOfOneFrame(benchmark::State& state) {
    std::vector<VehiclePartModel> rows;
    for (int32_t id = 1; id <= 22; ++id) {
        rows.emplace_back(id, VehicleType::STUG3);
        rows.back().SetStage(rows.back().StagesCount() / 2);
    }
    const BigNumber cash(BigInteger("100000000000000000"));
    for (auto _ : state) {
        for (const VehiclePartModel& row : rows) {
            BigNumber money = cash;
            if (Prices::BuildAmount(row, money) <= 0)
                money = Prices::BuildCost(row, 1);
            benchmark::DoNotOptimize(money);
        }
    }
}
BENCHMARK_TEMPLATE(MaxRowsOfOneFrame, ModelPrices)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(MaxRowsOfOneFrame, StepByStepPrices)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tankyard

BENCHMARK_MAIN();
