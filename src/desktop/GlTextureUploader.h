#pragma once

#include "desktop/TextureUploader.h"

namespace tankyard {

// Makes GL textures for ImGui to draw; needs the window's GL context to be current whenever it
// is used.
class GlTextureUploader final : public TextureUploader {
public:
    std::optional<TextureHandle> Upload(glm::ivec2 size,
                                        std::span<const unsigned char> rgba) override;
    void Release(TextureHandle texture) override;
};

}  // namespace tankyard
