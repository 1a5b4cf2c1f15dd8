/*
 * Keeps both screen sides at 1 pixel or more and works out the orientation from the current size
 * on request.
 */
#include "engine/Screen.h"

#include <algorithm>

namespace tankyard::engine {

void Screen::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

ScreenOrientation Screen::Orientation() const {
    return width_ > height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

}  // namespace tankyard::engine
