#include "TigerYard.h"
#include "desktop/DesktopShell.h"
#include "desktop/Palette.h"
#include "desktop/support/EndToEndTest.h"
#include "desktop/support/XvfbDisplay.h"
#include "engine/FakeClock.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/UiSystem.h"
#include "persistence/MemorySaveBackup.h"
#include "vehicles/ProgressController.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehiclePart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tankyard {
namespace {

struct Rgb {
    int r;
    int g;
    int b;
};

bool Near(const Rgb& pixel, const glm::vec4& color, int tolerance) {
    return std::abs(pixel.r - static_cast<int>(color.r * 255.0F)) < tolerance &&
           std::abs(pixel.g - static_cast<int>(color.g * 255.0F)) < tolerance &&
           std::abs(pixel.b - static_cast<int>(color.b * 255.0F)) < tolerance;
}

// How many pixels of the rows from `top` to `bottom` pass the test.
template <typename Test>
int Count(const unsigned char* rgb, int width, int top, int bottom, Test test) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* pixel = rgb + (y * width + x) * 3;
            count += test(Rgb{pixel[0], pixel[1], pixel[2]}) ? 1 : 0;
        }
    }
    return count;
}

class TigerYardEndToEnd : public EndToEndTest {};

// The yard as the player sees it: the finished running gear dark, the hull painted, what is
// not built a blue blueprint, and the progress ring filled in amber.
TEST_F(TigerYardEndToEnd, ShowsTheTigerPartBuiltOnItsProgressRing) {
    const auto screenshot = folder.Path() / "yard.png";
    const auto game = Start(TANKYARD_YARD_GAME, {"--frames", "90", "--screenshot", screenshot});
    ASSERT_EQ(game->Wait(), 0) << GameOutput();
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* rgb = stbi_load(screenshot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(rgb, nullptr) << "no screenshot:\n" << GameOutput();
    // Between the hub's top bar and its clicker button.
    const int top = 180;
    const int bottom = 780;
    EXPECT_GT(Count(rgb, width, top, bottom,
                    [](const Rgb& p) { return Near(p, Palette::RING_FILL, 40); }),
              1500)
            << "the ring's filled share";
    EXPECT_GT(Count(rgb, width, top, bottom,
                    [](const Rgb& p) { return p.b > p.r + 12 && p.b > p.g; }),
              3000)
            << "the blueprint of what is not built";
    EXPECT_GT(Count(rgb, width, top, bottom,
                    [](const Rgb& p) {
                        return std::max({p.r, p.g, p.b}) < 80 && std::abs(p.r - p.g) < 12 &&
                               std::abs(p.g - p.b) < 15;
                    }),
              1500)
            << "the finished tracks, dark grey";
    EXPECT_GT(Count(rgb, width, top, bottom,
                    [](const Rgb& p) {
                        return p.r > p.g && p.g > p.b && p.r - p.b > 55 &&
                               !Near(p, Palette::RING_FILL, 35);
                    }),
              4000)
            << "the painted hull";
    stbi_image_free(rgb);
}

// What the window showed of a purchase: the pixels that changed, and those of them in the hub's
// top bar and around its clicker.
struct PurchaseSeen {
    int changed = -1;
    int changedInHub = -1;
};

// The yard in a window of this process, once it has come to rest, then one purchase of the top
// hull.
PurchaseSeen ShowAPurchase(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::MemoryPreferenceStore preferences;
    MemorySaveBackup backup;
    engine::World world(std::make_unique<engine::FakeClock>());
    engine::UiSystem ui(world);
    DesktopShell::Options options;
    options.window.vsync = false;
    options.captureFrames = true;
    DesktopShell shell(world, ui, options);
    TigerYard::Load(world, {preferences, backup});
    for (int frame = 0; frame < 60; ++frame) {
        world.Step(1.0 / 60.0);
        shell.DrawFrame();
    }
    const std::vector<unsigned char> before = shell.LastFrame()->Rgba();
    VehiclePart& topHull = *ProgressController::Vehicle(world)->Parts()[20];
    topHull.SetStage(topHull.Stage() + topHull.StagesCount() / 4);
    shell.DrawFrame();
    const std::vector<unsigned char>& after = shell.LastFrame()->Rgba();
    const int width = shell.LastFrame()->Size().x;
    PurchaseSeen seen{0, 0};
    for (std::size_t i = 0; i < before.size() && i < after.size(); i += 4) {
        if (before[i] != after[i] || before[i + 1] != after[i + 1] ||
            before[i + 2] != after[i + 2]) {
            ++seen.changed;
            const auto row = static_cast<int>(i / 4) / width;
            seen.changedInHub += row < 170 || row > 800 ? 1 : 0;
        }
    }
    return seen;
}

// A purchase changes one part's materials: the window must show it, while the hub and the
// clicker, drawn over the scene, keep their pixels whatever part of the scene is drawn anew.
// The window opens in a child process: the GL driver and SDL keep allocations to the end of a
// process that the leak checker cannot trace (see EndToEndTest), and the child ends without
// that check.
TEST(TigerYardWindow, APartChangingIsShownWhileTheHubKeepsItsPixels) {
    const XvfbDisplay display;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const PurchaseSeen seen = ShowAPurchase(display.Name());
        const bool written = write(pipeEnds[1], &seen, sizeof seen) == sizeof seen;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    PurchaseSeen seen;
    const bool read = ::read(pipeEnds[0], &seen, sizeof seen) == sizeof seen;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(read) << "the window's process ended early";
    EXPECT_GT(seen.changed, 2000) << "the top hull is further built";
    EXPECT_EQ(seen.changedInHub, 0);
}

}  // namespace
}  // namespace tankyard
