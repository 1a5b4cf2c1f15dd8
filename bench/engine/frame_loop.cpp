// Cost of one World::Step with many live components that do nothing, which is the engine's own
// per-frame overhead; the second case adds one waiting routine per component.

#include <memory>

#include <benchmark/benchmark.h>

#include "engine/FakeClock.h"
#include "engine/World.h"

namespace tankyard::engine {
namespace {

class Idle : public Component {
protected:
    void Update() override {}
};

class IdleWaiter : public Component {
protected:
    void Start() override { StartRoutine(WaitForever()); }
    void Update() override {}

private:
    Routine WaitForever() {
        while (true) {
            co_await WaitForSeconds{3600};
        }
    }
};

template <typename T>
void StepWithComponents(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    World world(std::make_unique<FakeClock>());
    world.GetScenes().Register("Bench", [count](Scene& scene) {
        for (int i = 0; i < count; ++i) {
            scene.CreateRoot("Object").AddComponent<T>();
        }
    });
    world.GetScenes().LoadStartupScene("Bench");
    world.Step(1.0 / 60.0);

    for (auto _ : state) {
        world.Step(1.0 / 60.0);
    }
}

BENCHMARK_TEMPLATE(StepWithComponents, Idle)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(StepWithComponents, IdleWaiter)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tankyard::engine

BENCHMARK_MAIN();
