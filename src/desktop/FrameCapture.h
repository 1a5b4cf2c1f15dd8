#pragma once

#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

namespace tankyard {

// The pixels of a drawn frame, top row first, RGBA.
class FrameCapture {
public:
    // Reads the current GL back buffer; call after drawing and before presenting.
    static FrameCapture ReadBackBuffer(glm::ivec2 size);

    FrameCapture(glm::ivec2 size, std::vector<unsigned char> rgba);

    glm::ivec2 Size() const { return size; }
    const std::vector<unsigned char>& Rgba() const { return rgba; }

    // Writes a PNG; false when the file cannot be written.
    bool WritePng(const std::filesystem::path& path) const;

private:
    glm::ivec2 size;
    std::vector<unsigned char> rgba;
};

}  // namespace tankyard
