// The cost of drawing the part-built Tiger beside the hub, against an empty frame (clear and
// swap only) in the same window, and where a drawn frame's time goes. Run under a display with
// Mesa's software renderer, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" env LIBGL_ALWAYS_SOFTWARE=1 bench_desktop_yard
#include "FrameRatio.h"
#include "TigerYard.h"
#include "desktop/DesktopShell.h"
#include "desktop/SceneRenderer.h"
#include "desktop/SceneSnapshot.h"
#include "engine/FakeClock.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameScene.h"
#include "ui/hub/HubPaths.h"
#include "vehicles/ProgressController.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehiclePart.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include <epoxy/gl.h>

namespace {

using namespace tankyard;

struct Fixture {
    Fixture()
        : world(std::make_unique<engine::FakeClock>()), ui(world), shell(world, ui, Options()) {
        TigerYard::Load(world, {preferences, backup});
        // The yard loads, its parts start and the glow of those under construction fades.
        for (int frame = 0; frame < 30; ++frame) {
            world.Step(1.0 / 60.0);
        }
        shell.DrawFrame();
        tiger = ProgressController::Vehicle(world);
        cash = world.FindObject(HubPaths::CASH_TEXT)->GetComponent<engine::Text>();
    }

    static DesktopShell::Options Options() {
        DesktopShell::Options options;
        options.window.vsync = false;
        return options;
    }

    void EmptyFrame() {
        const glm::ivec2 size = shell.Window().DrawableSize();
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        shell.Window().Present();
    }

    // One more stage of a part under construction, as a purchase does: new material copies, a
    // new dissolve amount and the glow flaring.
    void Purchase(VehiclePart& part) {
        part.SetStage(part.Stage() % 2 == 0 ? part.Stage() + 1 : part.Stage() - 1);
        world.Step(1.0 / 60.0);
    }

    // Declared first: the world's teardown still writes the save.
    engine::MemoryPreferenceStore preferences;
    MemorySaveBackup backup;
    engine::World world;
    engine::UiSystem ui;
    DesktopShell shell;
    Vehicle* tiger = nullptr;
    engine::Text* cash = nullptr;
};

Fixture* SharedFixture(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return nullptr;
    }
    static Fixture fixture;
    return &fixture;
}

// The yard's frame against an empty one; what changes the yard before a frame is not timed.
template <typename ChangeYard>
void MeasureRatio(benchmark::State& state, Fixture& fixture, ChangeYard changeYard) {
    MeasureFrameRatio(
            state, "yard_ms", changeYard, [&fixture] { fixture.EmptyFrame(); },
            [&fixture] {
                fixture.shell.DrawFrame();
                glFinish();
            });
}

// The yard as it is nearly all the time: nothing on it changed since the last frame.
void BM_UnchangedYardOverEmptyRatio(benchmark::State& state) {
    if (Fixture* fixture = SharedFixture(state)) {
        MeasureRatio(state, *fixture, [] {});
    }
}
BENCHMARK(BM_UnchangedYardOverEmptyRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The production tick's frame, once a second: the cash text changed, the Tiger did not.
void BM_CashTickOverEmptyRatio(benchmark::State& state) {
    Fixture* fixture = SharedFixture(state);
    if (fixture == nullptr) {
        return;
    }
    int amount = 0;
    MeasureRatio(state, *fixture,
                 [fixture, &amount] { fixture->cash->SetText("$ " + std::to_string(++amount)); });
}
BENCHMARK(BM_CashTickOverEmptyRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A purchase's frames: a part's materials change, so the scene is drawn anew where that part
// and the ring's new share are. The argument is the part's id: 21 is the top hull, as large as
// parts come, 11 the rear plate, a small one; both are under construction in the yard.
void BM_PurchaseOverEmptyRatio(benchmark::State& state) {
    if (Fixture* fixture = SharedFixture(state)) {
        VehiclePart& part = *fixture->tiger->Parts()[static_cast<std::size_t>(state.range(0) - 1)];
        MeasureRatio(state, *fixture, [fixture, &part] { fixture->Purchase(part); });
    }
}
BENCHMARK(BM_PurchaseOverEmptyRatio)->Arg(21)->Arg(11)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Where a purchase's frame goes: taking the snapshot of the scene from the world...
void BM_SceneSnapshot(benchmark::State& state) {
    if (Fixture* fixture = SharedFixture(state)) {
        const glm::ivec2 size = fixture->shell.Window().DrawableSize();
        for (auto _ : state) {
            benchmark::DoNotOptimize(SceneSnapshot::Capture(fixture->world, size));
        }
    }
}
BENCHMARK(BM_SceneSnapshot)->Unit(benchmark::kMicrosecond);

// ... and drawing all of it: the shadow, the ring and the surfaces over the backdrop, fast (0)
// as a changing scene is drawn, or multisampled (1) as it is once it rests.
void BM_SceneRender(benchmark::State& state) {
    if (Fixture* fixture = SharedFixture(state)) {
        const glm::ivec2 size = fixture->shell.Window().DrawableSize();
        const SceneSnapshot scene = SceneSnapshot::Capture(fixture->world, size);
        const auto quality = state.range(0) == 0 ? SceneRenderer::Quality::Fast
                                                 : SceneRenderer::Quality::Multisampled;
        SceneRenderer renderer;
        for (auto _ : state) {
            renderer.Render(scene, size, scene.Everything(), quality);
            glFinish();
        }
    }
}
BENCHMARK(BM_SceneRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_EmptyFrame(benchmark::State& state) {
    if (Fixture* fixture = SharedFixture(state)) {
        for (auto _ : state) {
            fixture->EmptyFrame();
        }
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
