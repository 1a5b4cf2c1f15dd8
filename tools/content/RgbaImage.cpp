/*
 * Encodes pixels as PNG in memory: the stb writer passes its output to a callback, which appends
 * it to the byte vector that is returned.
 */
#include "RgbaImage.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <stdexcept>

namespace tankyard {
namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

}  // namespace

std::vector<uint8_t> RgbaImage::EncodePng() const {
    std::vector<uint8_t> bytes;
    // Rows must be packed without padding, as the stride is width * 4 bytes.
    if (stbi_write_png_to_func(&AppendBytes, &bytes, width, height, 4, pixels.data(), width * 4) ==
        0) {
        throw std::runtime_error("PNG encoding failed");
    }
    return bytes;
}

}  // namespace tankyard
