/*
 * Fills triangles into a grid of linear-colour samples, then shrinks that grid into an sRGB image
 * with alpha. The constructor fixes the grid size; Triangle calls keep the nearest surface in
 * three parallel row-major arrays, and Resolve reads them without changing them, so it belongs
 * after the drawing. Draw order matters only at equal depth, where the first triangle stays.
 */
#include "SoftwareRasteriser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tankyard {
namespace {

// Twice the signed area of a, b and (x, y), ignoring z. With y down, corners running clockwise on
// screen give a positive result: (0,0), (10,0), (0,10) gives 100.
float EdgeFunction(glm::vec3 a, glm::vec3 b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

uint8_t ToSrgb8(float linear) {
    const float c = std::clamp(linear, 0.0f, 1.0f);
    const float srgb = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return static_cast<uint8_t>(std::lround(srgb * 255.0f));
}

}  // namespace

SoftwareRasteriser::SoftwareRasteriser(int width, int height)
    : width_(width),
      height_(height),
      colour_(static_cast<std::size_t>(width * height), glm::vec3(0.0f)),
      depth_(static_cast<std::size_t>(width * height), std::numeric_limits<float>::infinity()),
      covered_(static_cast<std::size_t>(width * height), 0) {}

void SoftwareRasteriser::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 colourA,
                                  glm::vec3 colourB, glm::vec3 colourC) {
    // With y pointing down, a triangle facing the viewer has a negative signed area; swapping
    // two corners lets the loop below work with positive weights.
    if (EdgeFunction(a, b, c.x, c.y) >= 0.0f) {
        // Zero-area triangles leave here too, so the divisions by area below never divide by zero.
        return;
    }
    std::swap(b, c);
    std::swap(colourB, colourC);
    const float area = EdgeFunction(a, b, c.x, c.y);
    const int minX = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int maxX = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int minY = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int maxY = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float wa = EdgeFunction(b, c, px, py);
            const float wb = EdgeFunction(c, a, px, py);
            const float wc = EdgeFunction(a, b, px, py);
            // The three weights sum to area. Samples exactly on an edge pass, so neighbouring
            // triangles leave no crack between them.
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f) {
                continue;
            }
            const float depth = (wa * a.z + wb * b.z + wc * c.z) / area;
            const std::size_t index = static_cast<std::size_t>(y * width_ + x);
            if (depth >= depth_[index]) {
                continue;
            }
            depth_[index] = depth;
            colour_[index] = (wa * colourA + wb * colourB + wc * colourC) / area;
            covered_[index] = 1;
        }
    }
}

RgbaImage SoftwareRasteriser::Resolve(int factor) const {
    // Integer division drops leftover samples at the right and bottom: a width of 10 with factor 4
    // gives 2 pixels. The factor must not be zero.
    RgbaImage image(width_ / factor, height_ / factor);
    const float samples = static_cast<float>(factor * factor);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            glm::vec3 sum(0.0f);
            int covered = 0;
            for (int sy = 0; sy < factor; ++sy) {
                for (int sx = 0; sx < factor; ++sx) {
                    const std::size_t index =
                            static_cast<std::size_t>((y * factor + sy) * width_ + x * factor + sx);
                    if (covered_[index]) {
                        sum += colour_[index];
                        ++covered;
                    }
                }
            }
            uint8_t* pixel = image.At(x, y);
            if (covered > 0) {
                // Colour is averaged over covered samples but alpha over the whole block, so edges
                // fade without darkening. With factor 4 and 4 covered samples, alpha is 64.
                const glm::vec3 colour = sum / static_cast<float>(covered);
                pixel[0] = ToSrgb8(colour.r);
                pixel[1] = ToSrgb8(colour.g);
                pixel[2] = ToSrgb8(colour.b);
                pixel[3] = static_cast<uint8_t>(
                        std::lround(255.0f * static_cast<float>(covered) / samples));
            }
        }
    }
    return image;
}

}  // namespace tankyard
