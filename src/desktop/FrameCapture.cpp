/*
 * Reads the back buffer into memory, turns the rows top-down, makes the pixels opaque and can
 * write the result as a PNG. After a swap the back buffer's content is undefined, so the read has
 * to come first.
 */
#include "desktop/FrameCapture.h"

#include <algorithm>
#include <utility>

#include <epoxy/gl.h>
#include <stb_image_write.h>

namespace tankyard {

FrameCapture FrameCapture::ReadBackBuffer(glm::ivec2 size) {
    const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<unsigned char> pixels(rowBytes * static_cast<std::size_t>(size.y));
    // Rows are tightly packed in the vector; with an alignment of 8, a row of 3 pixels would take
    // 16 bytes instead of 12 and overrun it.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL counts rows from the bottom; images count them from the top.
    for (int row = 0; row < size.y / 2; ++row) {
        auto top = pixels.begin() +
                   static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row));
        auto bottom =
                pixels.begin() +
                static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(size.y - 1 - row));
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(rowBytes), bottom);
    }
    // The frame is shown opaque whatever alpha the drawing left behind.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    return FrameCapture(size, std::move(pixels));
}

FrameCapture::FrameCapture(glm::ivec2 size, std::vector<unsigned char> rgba)
    : size(size), rgba(std::move(rgba)) {}

bool FrameCapture::WritePng(const std::filesystem::path& path) const {
    return stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) != 0;
}

}  // namespace tankyard
