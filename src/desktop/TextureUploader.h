#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <glm/vec2.hpp>

namespace tankyard {

// A texture as ImGui's draw lists name it: the GL texture's name, widened to fit a pointer.
using TextureHandle = std::uintptr_t;

// Where decoded pictures become textures: the GPU in the game, a record in tests, so that the
// decoding and caching around it can be tested without a GL context.
class TextureUploader {
public:
    virtual ~TextureUploader() = default;

    // A texture of `size` RGBA pixels, top row first; nothing when the GPU cannot hold it.
    virtual std::optional<TextureHandle> Upload(glm::ivec2 size,
                                                std::span<const unsigned char> rgba) = 0;
    virtual void Release(TextureHandle texture) = 0;
};

}  // namespace tankyard
