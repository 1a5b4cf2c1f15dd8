/*
 * Checks with a small table that a screen's orientation follows from its width and height, a
 * square counting as portrait.
 */
#include <gtest/gtest.h>

#include "engine/Screen.h"

namespace tankyard::engine {
namespace {

TEST(ScreenTest, OrientationFollowsTheShape) {
    struct Case {
        int width;
        int height;
        ScreenOrientation expected;
    };
    const Case cases[] = {
            {540, 960, ScreenOrientation::Portrait},
            {960, 540, ScreenOrientation::LandscapeLeft},
            {800, 800, ScreenOrientation::Portrait},
            {0, -5, ScreenOrientation::Portrait},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.SetSize(c.width, c.height);
        EXPECT_EQ(screen.Orientation(), c.expected) << c.width << "x" << c.height;
        // Must hold for the 0 by -5 row as well, so code that divides by a side does not meet a
        // zero.
        EXPECT_GE(screen.Width(), 1);
        EXPECT_GE(screen.Height(), 1);
    }
}

}  // namespace
}  // namespace tankyard::engine
