/*
 * Converts 8-bit sRGB channels to linear floats and fills in the palette colours that vehicles
 * share.
 */
#include "Blueprint.h"

#include <cmath>

namespace tankyard {
namespace {

// Standard sRGB decoding: channel 10 (0.0392) takes the straight piece, channel 11 (0.0431) the
// power curve.
float Linear(int channel) {
    const float c = static_cast<float>(channel) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

glm::vec3 Srgb(int red, int green, int blue) {
    return {Linear(red), Linear(green), Linear(blue)};
}

// Paint and accent are stored as given, so they must already be linear.
Palette StandardPalette(glm::vec3 paint, glm::vec3 accent) {
    return {paint,
            accent,
            Srgb(64, 63, 62),
            Srgb(38, 37, 36),
            Srgb(201, 160, 72),
            Srgb(150, 74, 52)};
}

}  // namespace tankyard
