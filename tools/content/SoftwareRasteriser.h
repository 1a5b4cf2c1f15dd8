#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "RgbaImage.h"

namespace tankyard {

// A small z-buffered triangle rasteriser for icons and the contact sheet. It draws into a
// sample grid that Resolve averages down, which antialiases edges and leaves uncovered samples
// transparent.
class SoftwareRasteriser {
public:
    SoftwareRasteriser(int width, int height);

    // Vertices in sample coordinates (x right, y down) with depth in z, smaller is nearer;
    // colours are linear RGB, interpolated across the triangle. Triangles that face away
    // (clockwise as seen on screen) are skipped.
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 colourA, glm::vec3 colourB,
                  glm::vec3 colourC);

    // Each output pixel averages factor x factor samples, converted to sRGB.
    RgbaImage Resolve(int factor) const;

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
    std::vector<glm::vec3> colour_;
    std::vector<float> depth_;
    std::vector<uint8_t> covered_;
};

}  // namespace tankyard
