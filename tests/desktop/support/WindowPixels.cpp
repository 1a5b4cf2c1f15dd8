/*
 * Reads single pixels of an X window over a connection that the constructor opens and the
 * destructor closes. WaitForChange passes a comparison to WaitFor, which calls At again and again
 * until the condition holds or the time is up.
 */
#include "desktop/support/WindowPixels.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tankyard {

WindowPixels::WindowPixels(const std::string& displayName, const std::string& windowId)
    : display(XOpenDisplay(displayName.c_str())), window(std::stoul(windowId)) {
    if (display == nullptr) {
        throw std::runtime_error("cannot open X display " + displayName);
    }
}

WindowPixels::~WindowPixels() {
    XCloseDisplay(display);
}

WindowPixels::Rgb WindowPixels::At(int x, int y) const {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    // The -1 values lie outside 0 to 255, so a failed read can't equal a colour that was really
    // read.
    if (image == nullptr) {
        return {-1, -1, -1};
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // Takes eight bits per channel with red highest: 0x336699 gives {51, 102, 153}.
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

bool WindowPixels::WaitForChange(int x, int y, const Rgb& before, double timeoutSeconds) const {
    return WaitFor(
            x, y, [&before](const Rgb& now) { return now != before; }, timeoutSeconds);
}

bool WindowPixels::WaitFor(int x, int y, const std::function<bool(const Rgb&)>& shows,
                           double timeoutSeconds) const {
    // A timeout of zero or less returns false without looking at the pixel once.
    const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (shows(At(x, y))) {
            return true;
        }
        // Gives the game's threads the processor between two looks.
        std::this_thread::yield();
    }
    return false;
}

}  // namespace tankyard
