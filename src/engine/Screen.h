#pragma once

namespace tankyard::engine {

enum class SleepTimeout { NeverSleep, SystemSetting };

// Landscape means exactly the landscape-left orientation; every other one counts as portrait.
enum class ScreenOrientation { Portrait, LandscapeLeft };

// The device screen as the game sees it. The desktop sets the size from its window and honours
// the sleep timeout; headless runs keep the default portrait size.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Sizes below 1 pixel are raised to 1, so aspect ratios never divide by zero.
    void SetSize(int width, int height);

    // Wider than tall is landscape-left; a square screen is portrait.
    ScreenOrientation Orientation() const;
    bool IsLandscape() const { return Orientation() == ScreenOrientation::LandscapeLeft; }

    SleepTimeout GetSleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(SleepTimeout timeout) { sleepTimeout_ = timeout; }

private:
    int width_ = DEFAULT_WIDTH;
    int height_ = DEFAULT_HEIGHT;
    SleepTimeout sleepTimeout_ = SleepTimeout::SystemSetting;
};

}  // namespace tankyard::engine
