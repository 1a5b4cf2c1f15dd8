#pragma once

#include <array>
#include <functional>
#include <string>

struct _XDisplay;

namespace tankyard {

// Reads what a window on an X display shows, so an end-to-end test can wait for the game to
// have drawn a change instead of waiting for a guessed time.
class WindowPixels {
public:
    using Rgb = std::array<int, 3>;

    // `displayName` as in DISPLAY (":5"); `window` the X id as xdotool prints it.
    WindowPixels(const std::string& displayName, const std::string& window);
    ~WindowPixels();
    WindowPixels(const WindowPixels&) = delete;
    WindowPixels& operator=(const WindowPixels&) = delete;

    Rgb At(int x, int y) const;

    // Polls until the pixel differs from `before`; false when it has not within the seconds.
    bool WaitForChange(int x, int y, const Rgb& before, double timeoutSeconds) const;
    // Polls until the pixel passes `shows`; false when it has not within the seconds.
    bool WaitFor(int x, int y, const std::function<bool(const Rgb&)>& shows,
                 double timeoutSeconds) const;

private:
    _XDisplay* display = nullptr;
    unsigned long window = 0;
};

}  // namespace tankyard
