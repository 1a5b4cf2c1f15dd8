#include "ChildProcess.h"
#include "XvfbDisplay.h"
#include "app/TemporaryFolder.h"
#include "desktop/Palette.h"
#include "engine/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <set>
#include <string>
#include <vector>

#include <stb_image.h>

namespace tankyard {
namespace {

// The real application, with a one-button scene, in a window on a display of its own, clicked
// with real mouse events.
class DesktopEndToEnd : public testing::Test {
protected:
    // In a sanitizer build the game is still checked for memory errors, but not for leaks:
    // the GL driver and D-Bus keep allocations to the end of the process that the leak checker
    // cannot even trace (their stacks end in unloaded modules).
    std::vector<std::string> Environment() const
    {
        return {display.Variable(), "LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy",
            "XDG_CONFIG_HOME=" + (folder.Path() / "config").string(), "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"};
    }

    std::vector<std::string> GameArguments(const std::vector<std::string>& extra) const
    {
        std::vector<std::string> arguments = {TANKYARD_E2E_GAME, "--data-dir", (folder.Path() / "data").string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }

    // Waits for the game's window to be shown and returns its X id.
    std::string WindowId() const
    {
        const auto found = ChildProcess::Capture(
            {"timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tankyard$"}, Environment());
        return found.substr(0, found.find('\n'));
    }

    void Click(const std::string& window, int x, int y) const
    {
        ChildProcess::Capture(
            {"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"},
            Environment());
    }

    // Starts the game, clicks the button once and closes the game; returns its exit code.
    int PlayOneClick(const std::vector<std::string>& extra = {})
    {
        ChildProcess game(GameArguments(extra), Environment(), (folder.Path() / "game.out").string());
        const std::string window = WindowId();
        EXPECT_FALSE(window.empty()) << "no game window appeared";
        Click(window, 270, 480);
        game.Signal(SIGTERM);
        return game.Wait();
    }

    std::string SavedClicks() const
    {
        return engine::SqlitePreferenceStore(folder.Path() / "data" / "prefs.sqlite3").Get("E2E_CLICKS");
    }

    TemporaryFolder folder;
    XvfbDisplay display;
};

bool Near(const unsigned char* pixel, const glm::vec4& color)
{
    const auto close = [](unsigned char channel, float wanted) { return std::abs(channel - wanted * 255.0F) < 24.0F; };
    return close(pixel[0], color.r) && close(pixel[1], color.g) && close(pixel[2], color.b);
}

TEST_F(DesktopEndToEnd, ClickIsKeptAcrossARestartAndTheFrameIsDrawn)
{
    ASSERT_EQ(PlayOneClick(), 0);
    EXPECT_EQ(SavedClicks(), "1");

    const auto screenshot = folder.Path() / "shot.png";
    ASSERT_EQ(PlayOneClick({"--screenshot", screenshot.string()}), 0);
    EXPECT_EQ(SavedClicks(), "2");

    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(screenshot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "no screenshot at " << screenshot;
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    std::set<int> colours;
    for (int i = 0; i < width * height; i += 97) {
        colours.insert(pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]);
    }
    EXPECT_GT(colours.size(), 50U) << "the frame looks blank";
    // The button's left end, clear of its caption, shows the theme's button colour.
    const unsigned char* buttonPixel = pixels + (470 * width + 140) * 3;
    EXPECT_TRUE(Near(buttonPixel, Palette::BUTTON_TOP) || Near(buttonPixel, Palette::BUTTON))
        << int(buttonPixel[0]) << "," << int(buttonPixel[1]) << "," << int(buttonPixel[2]);
    stbi_image_free(pixels);
}

}  // namespace
}  // namespace tankyard
