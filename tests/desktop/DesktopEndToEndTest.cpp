#include "app/ContentSource.h"
#include "desktop/Palette.h"
#include "desktop/support/EndToEndTest.h"
#include "engine/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <memory>
#include <optional>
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

// The pixels of a PNG file, in as many channels as asked for.
struct Picture {
    struct Free {
        void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
    };

    static Picture Load(const std::filesystem::path& file, int channels) {
        Picture picture;
        int stored = 0;
        picture.pixels.reset(
                stbi_load(file.c_str(), &picture.width, &picture.height, &stored, channels));
        picture.channels = channels;
        return picture;
    }

    const unsigned char* At(int x, int y) const {
        return pixels.get() + (static_cast<std::ptrdiff_t>(y) * width + x) * channels;
    }

    std::unique_ptr<unsigned char, Free> pixels;
    int width = 0;
    int height = 0;
    int channels = 0;
};

int OpaquePixels(const Picture& icon) {
    int opaque = 0;
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            opaque += icon.At(x, y)[3] == 255 ? 1 : 0;
        }
    }
    return opaque;
}

// The part icon of the installed content with the most opaque pixels, so that its picture
// stands out from what lies behind it.
std::optional<std::filesystem::path> BoldestIcon(const std::filesystem::path& content) {
    std::optional<std::filesystem::path> boldest;
    int most = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(content / "PARTS_ICONS")) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        if (const int opaque = OpaquePixels(Picture::Load(entry.path(), 4)); opaque > most) {
            most = opaque;
            boldest = entry.path();
        }
    }
    return boldest;
}

// The share of the icon's opaque pixels that the screenshot shows at `origin`, multiplied by
// `tint`.
double ShownShare(const Picture& icon, const Picture& shot, glm::ivec2 origin, float tint) {
    int opaque = 0;
    int shown = 0;
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            const unsigned char* texel = icon.At(x, y);
            if (texel[3] != 255) {
                continue;
            }
            ++opaque;
            const unsigned char* pixel = shot.At(origin.x + x, origin.y + y);
            bool near = true;
            for (int channel = 0; channel < 3; ++channel) {
                near = near && std::abs(pixel[channel] - texel[channel] * tint) <= 6.0F;
            }
            shown += near ? 1 : 0;
        }
    }
    return opaque == 0 ? 0.0 : static_cast<double>(shown) / opaque;
}

TEST_F(DesktopEndToEnd, PartIconOfTheInstalledContentIsDrawnInItsImagesTint) {
    const auto content = ContentSource::InstalledFolder(TANKYARD_E2E_GAME);
    ASSERT_TRUE(content) << "no installed content; build the content packages";
    const auto icon = BoldestIcon(*content);
    ASSERT_TRUE(icon) << "no part icon in " << content->string();
    std::filesystem::path sprite = std::filesystem::relative(*icon, *content);
    sprite.replace_extension();

    const auto screenshot = folder.Path() / "shot.png";
    ASSERT_EQ(PlayOneClick({"--sprite", sprite.string(), "--screenshot", screenshot.string()}), 0);

    const Picture expected = Picture::Load(*icon, 4);
    const Picture shot = Picture::Load(screenshot, 3);
    ASSERT_NE(shot.pixels, nullptr) << "no screenshot at " << screenshot;
    ASSERT_EQ(expected.width, 128);
    ASSERT_EQ(expected.height, 128);
    // Placed by the test's game at 16 pixels from the top left, then once more to the right.
    EXPECT_GT(ShownShare(expected, shot, {16, 16}, 1.0F), 0.98) << sprite;
    EXPECT_GT(ShownShare(expected, shot, {160, 16}, 0.5F), 0.98) << sprite;
}

}  // namespace
}  // namespace tankyard
