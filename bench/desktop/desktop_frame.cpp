// The cost of drawing the widgets: a frame with a hub-sized widget tree against an empty frame
// (clear and swap only) in the same window. Run under a display, e.g.
//   xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 build/<dir>/bench/desktop/bench_desktop_frame
#include "FrameRatio.h"
#include "desktop/DesktopShell.h"
#include "engine/FakeClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include <epoxy/gl.h>

namespace {

using namespace tankyard;
using engine::GameObject;

// Anchors are fractions of the parent, and the size is added to the span between them. The top
// bar's {-20, 90} on anchors {0, 1} to {1, 1} is thus 20 narrower than its parent and, as those
// anchors share one height, exactly 90 high.
engine::RectTransform& Place(GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax,
                             glm::vec2 size, glm::vec2 position = {0, 0}) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A label over the part of its parent between the anchors.
engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text,
                    float size, glm::vec2 anchorMin = {0, 0}, glm::vec2 anchorMax = {1, 1},
                    engine::Alignment alignment = engine::Alignment::MiddleCenter) {
    auto& object = parent.CreateChild(name);
    // A size of zero adds nothing to the anchor span, so the label fills exactly that part of the
    // parent and follows it when it resizes.
    Place(object, anchorMin, anchorMax, {0, 0});
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    return label;
}

// A hub as the game shows it: a top bar with the currencies, the production texts, a list of
// twelve shop rows (icon, name, stages, progress bar, price button) in a scroll view, and the
// clicker button.
void BuildHub(engine::Scene& scene) {
    auto& canvas = scene.CreateRoot("Canvas");
    Place(canvas, {0, 0}, {1, 1}, {0, 0});

    auto& top = canvas.CreateChild("TopBar");
    Place(top, {0, 1}, {1, 1}, {-20, 90}, {0, -55});
    top.AddComponent<engine::Image>().SetCornerRadius(16);
    Label(top, "Cash", "<color=#ffd166ff>$</color> 1.25M", 34, {0.04F, 0.3F}, {0.6F, 1},
          engine::Alignment::MiddleLeft);
    Label(top, "Crystals", "<color=#7fd6ffff>125</color> crystals", 22, {0.6F, 0.3F}, {0.96F, 1},
          engine::Alignment::MiddleRight);
    Label(top, "Production", "Tiger 42%   <color=#8fbf4aff>+1.5K / sec</color>", 18, {0.04F, 0},
          {0.96F, 0.4F}, engine::Alignment::MiddleLeft);

    auto& list = canvas.CreateChild("Shop");
    // The negative sizes shrink the list below the full canvas, 360 in height, which leaves room
    // for the top bar above and the clicker below.
    Place(list, {0, 0}, {1, 1}, {-20, -360}, {0, -10});
    list.AddComponent<engine::Image>().SetCornerRadius(16);
    auto& scroll = list.AddComponent<engine::ScrollView>();
    auto& content = list.CreateChild("Content");
    auto& contentRect = Place(content, {0, 1}, {1, 1}, {0, 0});
    // With its pivot on the top edge, the content keeps its top in place and grows downwards as
    // the column sets its height.
    contentRect.SetPivot({0.5F, 1.0F});
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(8);
    // The content starts with no height of its own and takes it from the rows: twelve of 96 with
    // eleven gaps of 8 come to 1240.
    column.SetFitHeightToContent(true);
    scroll.SetContent(&contentRect);
    for (int row = 0; row < 12; ++row) {
        auto& item = content.CreateChild("Row" + std::to_string(row));
        Place(item, {0, 1}, {1, 1}, {0, 96});
        item.AddComponent<engine::Image>().SetCornerRadius(12);
        Label(item, "Name", "Turret ring " + std::to_string(row + 1), 22, {0.05F, 0.55F},
              {0.6F, 0.95F}, engine::Alignment::MiddleLeft);
        Label(item, "Stage", std::to_string(row * 37) + "/1000", 16, {0.05F, 0.3F}, {0.6F, 0.55F},
              engine::Alignment::MiddleLeft);
        // Shares the rectangle of the stage text. The opposite alignments keep the two apart on
        // one line.
        Label(item, "Adds", "<color=#8fbf4aff>+$" + std::to_string(row + 2) + "/sec</color>", 16,
              {0.05F, 0.3F}, {0.6F, 0.55F}, engine::Alignment::MiddleRight);
        auto& bar = item.CreateChild("Bar");
        Place(bar, {0.05F, 0.12F}, {0.6F, 0.26F}, {0, 0});
        bar.AddComponent<engine::Image>();
        auto& fill = bar.CreateChild("Fill");
        auto& fillRect = Place(fill, {0, 0}, {1, 1}, {0, 0});
        fill.AddComponent<engine::Image>();
        auto& progress = bar.AddComponent<engine::ProgressBar>();
        progress.SetFillRect(&fillRect);
        // Runs from 0 in the first row to 11/12 in the last, so the bars are drawn at twelve
        // different fills.
        progress.SetValue(static_cast<float>(row) / 12.0F);
        auto& buy = item.CreateChild("Buy");
        Place(buy, {0.65F, 0.15F}, {0.97F, 0.85F}, {0, 0});
        buy.AddComponent<engine::Image>().SetCornerRadius(14);
        // Rows 0, 3, 6 and 9 get a button that cannot be pressed, so a frame holds buttons in both
        // states.
        buy.AddComponent<engine::Button>().SetInteractable(row % 3 != 0);
        Label(buy, "Price", "$ " + std::to_string(12 * (row + 1)) + ".5K", 22);
    }

    auto& clicker = canvas.CreateChild("Clicker");
    Place(clicker, {0.5F, 0}, {0.5F, 0}, {300, 110}, {0, 100});
    clicker.AddComponent<engine::Image>().SetCornerRadius(30);
    clicker.AddComponent<engine::Button>();
    Label(clicker, "Caption", "+$100", 36);
}

// Holds the world, the hub and the window that the benchmarks draw. The world is stepped once,
// here, and not again by the benchmarks, so their figures cover drawing without the cost of a
// world step.
struct Fixture {
    Fixture()
        : world(std::make_unique<engine::FakeClock>()), ui(world), shell(world, ui, Options()) {
        // The scene has to be registered under its name before that name can be loaded.
        world.GetScenes().Register("Hub", BuildHub);
        world.GetScenes().LoadStartupScene("Hub");
        world.Step(1.0 / 60.0);
    }

    // Static because the constructor calls it while the shell member is still being built. With
    // vsync on, presenting could wait for the display's refresh, and the figures would show that
    // wait instead of the drawing.
    static DesktopShell::Options Options() {
        DesktopShell::Options options;
        options.window.vsync = false;
        return options;
    }

    // The baseline clears and presents the same window at its current drawable size, so the cost
    // of clearing and swapping that many pixels is in it.
    void EmptyFrame() {
        const glm::ivec2 size = shell.Window().DrawableSize();
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        shell.Window().Present();
    }

    // The order matters: the UI system is built from the world and the shell from both. Members
    // are destroyed in reverse, so each goes before what it was built from.
    engine::World world;
    engine::UiSystem ui;
    DesktopShell shell;
};

// The benchmarks share one window and one hub, built on the first call that finds a display and
// kept until the process ends. What one benchmark changes, such as the cash text, is still there
// for the next. On null the state is already marked as skipped, and the caller must return without
// running its loop.
Fixture* SharedFixture(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return nullptr;
    }
    static Fixture fixture;
    return &fixture;
}

void BM_EmptyFrame(benchmark::State& state) {
    Fixture* fixture = SharedFixture(state);
    if (fixture == nullptr) {
        return;
    }
    for (auto _ : state) {
        fixture->EmptyFrame();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_HubFrame(benchmark::State& state) {
    Fixture* fixture = SharedFixture(state);
    if (fixture == nullptr) {
        return;
    }
    for (auto _ : state) {
        fixture->shell.DrawFrame();
    }
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMillisecond);

// The hub's frame against an empty one.
template <typename DrawHub>
void MeasureRatio(benchmark::State& state, Fixture& fixture, DrawHub drawHub) {
    // The prepare step is empty, so whatever drawHub does, including a change to the hub, is timed
    // as part of "hub_ms".
    MeasureFrameRatio(
            state, "hub_ms", [] {}, [&fixture] { fixture.EmptyFrame(); }, drawHub);
}

// The hub as it mostly is between two production ticks: nothing on it changed.
void BM_HubOverEmptyRatio(benchmark::State& state) {
    if (Fixture* fixture = SharedFixture(state)) {
        MeasureRatio(state, *fixture, [fixture] { fixture->shell.DrawFrame(); });
    }
}
// The two seconds are counted in wall-clock time, the same kind of time the ratio is made from.
BENCHMARK(BM_HubOverEmptyRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The hub with its cash text changed before every frame, so every frame is drawn anew.
void BM_ChangingHubOverEmptyRatio(benchmark::State& state) {
    Fixture* fixture = SharedFixture(state);
    if (fixture == nullptr) {
        return;
    }
    // The path is made of the object names given in BuildHub, so renaming one there breaks this
    // lookup. It is done once, outside the timed frames.
    auto* cash = fixture->world.FindObject("Canvas/TopBar/Cash")->GetComponent<engine::Text>();
    int amount = 0;
    // The counter goes up before each frame, giving "$ 1", "$ 2" and so on, so within a run no
    // text equals the one before it. Setting the text is inside the timed part and counts towards
    // the hub's frame.
    MeasureRatio(state, *fixture, [fixture, cash, &amount] {
        cash->SetText("$ " + std::to_string(++amount));
        fixture->shell.DrawFrame();
    });
}
BENCHMARK(BM_ChangingHubOverEmptyRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
