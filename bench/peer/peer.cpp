// The per-frame amount work of the game with our exact types: the peer of frame.js, run side by
// side with it by run.sh. "--write-inputs <file>" writes the amounts both sides work on.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../vehicles/PlayedModels.h"
#include "numbers/MathUtils.h"

namespace tankyard {
namespace {

struct FrameInputs {
    std::vector<BigNumber> productions;
    std::vector<BigNumber> prices;
    Decimal multiplier = Decimal::Parse("3.75");
    BigNumber cash;
};

// The productions of all 88 parts, the next-stage prices of the 22 Sherman parts and a cash
// balance that affords about half of them.
const FrameInputs& Inputs() {
    static const FrameInputs inputs = [] {
        FrameInputs made;
        for (auto& entry : PlayedModels().VehicleModels()) {
            for (const VehiclePartModel& part : entry.model.parts()) {
                made.productions.push_back(part.Production());
                if (entry.vehicleType == VehicleType::SHERMAN) {
                    made.prices.push_back(part.CalculateBuildCost(1));
                }
            }
        }
        made.cash = made.prices[made.prices.size() / 2];
        return made;
    }();
    return inputs;
}

int Frame(const FrameInputs& inputs) {
    BigNumber base = BigNumber::ONE();
    for (const BigNumber& production : inputs.productions)
        base += production;
    const BigNumber boosted = base * inputs.multiplier;
    int affordable = 0;
    for (const BigNumber& price : inputs.prices) {
        if (inputs.cash >= price)
            ++affordable;
    }
    const std::string texts[] = {
            MathUtils::PrefixBigNumber(inputs.cash), MathUtils::PrefixBigNumber(base),
            MathUtils::PrefixBigNumber(boosted), MathUtils::PrefixBigNumber(inputs.prices.front()),
            MathUtils::PrefixBigNumber(inputs.prices.back())};
    benchmark::DoNotOptimize(texts);
    return affordable;
}

void FrameAmountWork(benchmark::State& state) {
    const FrameInputs& inputs = Inputs();
    for (auto _ : state)
        benchmark::DoNotOptimize(Frame(inputs));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameAmountWork);

// The five display texts alone, to show how much of the frame the formatting takes.
void FrameFormattingOnly(benchmark::State& state) {
    const FrameInputs& inputs = Inputs();
    for (auto _ : state) {
        for (const BigNumber* amount :
             {&inputs.cash, &inputs.productions[0], &inputs.productions[1], &inputs.prices.front(),
              &inputs.prices.back()}) {
            benchmark::DoNotOptimize(MathUtils::PrefixBigNumber(*amount));
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameFormattingOnly);

nlohmann::json InputsAsJson() {
    const FrameInputs& inputs = Inputs();
    nlohmann::json json;
    for (const BigNumber& production : inputs.productions)
        json["productions"].push_back(production.ToString());
    for (const BigNumber& price : inputs.prices)
        json["prices"].push_back(price.ToString());
    json["multiplier"] = inputs.multiplier.ToString();
    json["cash"] = inputs.cash.ToString();
    return json;
}

}  // namespace
}  // namespace tankyard

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-inputs") == 0) {
        std::ofstream out(argv[2]);
        out << tankyard::InputsAsJson().dump(2) << '\n';
        if (!out) {
            std::cerr << "Could not write " << argv[2] << '\n';
            return 1;
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
