// Production and stage-buying costs of the vehicle models. Run from a release build:
//   build/<dir>/bench/vehicles/bench_vehicles --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <vector>

#include "PlayedModels.h"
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

// Maximum buy mode on a 5000-stage part with cash for every stage.
void BuildAmountOf5000Stages(benchmark::State& state) {
    const VehiclePartModel machineGuns(14, VehicleType::TIGER);
    const BigNumber cash = machineGuns.CalculateBuildCost(machineGuns.StagesCount()) + 1;
    for (auto _ : state) {
        BigNumber money = cash;
        benchmark::DoNotOptimize(machineGuns.CalculateBuildAmount(money));
        benchmark::DoNotOptimize(money);
    }
    state.counters["stages"] = machineGuns.StagesCount();
}
BENCHMARK(BuildAmountOf5000Stages)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tankyard

BENCHMARK_MAIN();
