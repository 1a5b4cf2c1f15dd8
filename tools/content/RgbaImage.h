#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tankyard {

// 8-bit RGBA pixels, rows top to bottom, colour not premultiplied.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h * 4), 0) {}

    uint8_t* At(int x, int y) { return &pixels[static_cast<std::size_t>((y * width + x) * 4)]; }
    const uint8_t* At(int x, int y) const {
        return &pixels[static_cast<std::size_t>((y * width + x) * 4)];
    }

    // PNG bytes; the same pixels always give the same bytes.
    std::vector<uint8_t> EncodePng() const;
};

}  // namespace tankyard
