#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <glm/vec2.hpp>

#include "desktop/support/ChildProcess.h"
#include "desktop/support/EndToEndTest.h"
#include "desktop/support/WindowPixels.h"

namespace tankyard {
namespace {

// Regions of the 540x960 window, from the game's layout: the tank stands in the view above the
// shop panel, between the hub's top bar and its clicker; the top bar's background runs below
// its texts, which the production changes; the shop panel covers the bottom 440 rows.
struct Region {
    int left;
    int top;
    int right;
    int bottom;
};
constexpr Region TANK{0, 170, 540, 410};
constexpr Region TOP_BAR_BELOW_TEXTS{14, 102, 526, 112};
constexpr Region UNDER_SHOP_PANEL{4, 600, 536, 956};
// A point of the yard that no widget covers, where a drag lands on the rotate panel.
constexpr glm::vec2 DRAG_FROM{150, 300};
// Inside the clicker button, at the right above the shop panel.
constexpr glm::vec2 CLICKER{428, 470};

// What the window shows, read whole with one request.
class WindowCapture {
public:
    WindowCapture(const std::string& displayName, const std::string& window) {
        Display* display = XOpenDisplay(displayName.c_str());
        if (display == nullptr) {
            throw std::runtime_error("cannot open X display " + displayName);
        }
        const auto id = static_cast<Window>(std::stoul(window));
        XWindowAttributes attributes;
        XGetWindowAttributes(display, id, &attributes);
        width_ = attributes.width;
        height_ = attributes.height;
        XImage* image = XGetImage(display, id, 0, 0, static_cast<unsigned>(width_),
                                  static_cast<unsigned>(height_), AllPlanes, ZPixmap);
        if (image != nullptr) {
            pixels_.reserve(static_cast<std::size_t>(width_ * height_));
            for (int y = 0; y < height_; ++y) {
                for (int x = 0; x < width_; ++x) {
                    pixels_.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
                }
            }
            XDestroyImage(image);
        }
        XCloseDisplay(display);
    }

    // How many pixels of the region differ from the other capture's.
    int Differences(const WindowCapture& other, const Region& region) const {
        if (pixels_.empty() || other.pixels_.size() != pixels_.size()) {
            return -1;
        }
        int count = 0;
        for (int y = region.top; y < region.bottom && y < height_; ++y) {
            for (int x = region.left; x < region.right && x < width_; ++x) {
                const auto index = static_cast<std::size_t>(y * width_ + x);
                count += pixels_[index] != other.pixels_[index] ? 1 : 0;
            }
        }
        return count;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned long> pixels_;
};

class CameraDragEndToEnd : public EndToEndTest {
protected:
    // Waits until the tank's region shows the same in two captures a fifth of a second apart,
    // so that a glide or an inertia has played out; returns the last capture.
    WindowCapture AtRest(const std::string& window) const {
        WindowCapture last(display.Name(), window);
        for (int attempt = 0; attempt < 50; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            WindowCapture next(display.Name(), window);
            const bool still = next.Differences(last, TANK) == 0;
            last = std::move(next);
            if (still) {
                break;
            }
        }
        return last;
    }

    // Presses, moves by the offset in even steps and releases, as a player's mouse would.
    void Drag(const std::string& window, glm::vec2 from, glm::vec2 offset, int steps) const {
        Mouse({"mousemove", "--window", window, Number(from.x), Number(from.y), "mousedown", "1"});
        for (int step = 1; step <= steps; ++step) {
            const glm::vec2 to = from + offset * (static_cast<float>(step) / steps);
            Mouse({"mousemove", "--window", window, Number(to.x), Number(to.y)});
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        Mouse({"mouseup", "1"});
    }

private:
    static std::string Number(float value) { return std::to_string(static_cast<int>(value)); }

    void Mouse(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        ChildProcess::Capture(arguments, Environment());
    }
};

// Real mouse events reach the rotate panel beneath the hub and turn the tank. The hub's top
// bar keeps its pixels, and so does the shop panel, which lets a little of what is beneath it
// show through: the camera draws only the view above the panel.
TEST_F(CameraDragEndToEnd, ADragOnTheYardTurnsTheTankAndLeavesTheHubAndThePanelAlone) {
    const auto game = Start(TANKYARD_EXECUTABLE);
    const std::string window = WindowId();
    ASSERT_FALSE(window.empty()) << "no game window appeared:\n" << GameOutput();
    const WindowPixels pixels(display.Name(), window);
    // The loading overlay dims the hub until the Tiger stands; the clicker's amber shows
    // through once it has lifted.
    ASSERT_TRUE(pixels.WaitFor(
            static_cast<int>(CLICKER.x), static_cast<int>(CLICKER.y),
            [](const WindowPixels::Rgb& rgb) { return rgb[0] > 160; }, 60))
            << "the loading overlay did not lift:\n"
            << GameOutput();
    const WindowCapture before = AtRest(window);

    Drag(window, DRAG_FROM, {120, 0}, 8);
    const WindowCapture after = AtRest(window);

    EXPECT_GT(after.Differences(before, TANK), 2000) << "the tank turned";
    EXPECT_EQ(after.Differences(before, TOP_BAR_BELOW_TEXTS), 0);
    EXPECT_EQ(after.Differences(before, UNDER_SHOP_PANEL), 0);
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 0) << GameOutput();
}

}  // namespace
}  // namespace tankyard
