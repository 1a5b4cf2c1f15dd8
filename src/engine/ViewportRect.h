#pragma once

namespace tankyard::engine {

// A camera viewport: x and y of its lower-left corner, then width and height, measured upwards
// from the bottom of the screen as OpenGL does. Either normalised to the screen or in pixels.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const ViewportRect&) const = default;
};

}  // namespace tankyard::engine
