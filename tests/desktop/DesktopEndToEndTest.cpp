#include "desktop/Palette.h"
#include "desktop/support/EndToEndTest.h"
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

// The real application, with a one-button scene, clicked in its window.
class DesktopEndToEnd : public EndToEndTest {
protected:
    // Starts the game, clicks the button once and closes the game; returns its exit code.
    int PlayOneClick(const std::vector<std::string>& extra = {}) {
        const auto game = Start(TANKYARD_E2E_GAME, extra);
        const std::string window = WindowId();
        EXPECT_FALSE(window.empty()) << "no game window appeared:\n" << GameOutput();
        Click(window, {270, 480});
        game->Signal(SIGTERM);
        return game->Wait();
    }

    std::string SavedClicks() const {
        return engine::SqlitePreferenceStore(SavePath()).Get("E2E_CLICKS");
    }
};

bool Near(const unsigned char* pixel, const glm::vec4& color) {
    const auto close = [](unsigned char channel, float wanted) {
        return std::abs(channel - wanted * 255.0F) < 24.0F;
    };
    return close(pixel[0], color.r) && close(pixel[1], color.g) && close(pixel[2], color.b);
}

TEST_F(DesktopEndToEnd, ClickIsKeptAcrossARestartAndTheFrameIsDrawn) {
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
