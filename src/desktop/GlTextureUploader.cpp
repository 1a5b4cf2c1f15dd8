#include "desktop/GlTextureUploader.h"

#include <epoxy/gl.h>

namespace tankyard {
namespace {

// Keeps the caller's 2D texture binding: the upload happens while a frame is being drawn.
class KeptTextureBinding {
public:
    KeptTextureBinding() { glGetIntegerv(GL_TEXTURE_BINDING_2D, &kept); }
    ~KeptTextureBinding() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(kept)); }
    KeptTextureBinding(const KeptTextureBinding&) = delete;
    KeptTextureBinding& operator=(const KeptTextureBinding&) = delete;

private:
    GLint kept = 0;
};

// Errors that earlier calls left behind would otherwise be taken for the upload's.
void ClearErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

}  // namespace

std::optional<TextureHandle> GlTextureUploader::Upload(glm::ivec2 size,
                                                       std::span<const unsigned char> rgba) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (size.x <= 0 || size.y <= 0 || size.x > largest || size.y > largest ||
        rgba.size() != static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4) {
        return std::nullopt;
    }
    const KeptTextureBinding kept;
    ClearErrors();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Icons are drawn smaller than they are made; mipmaps keep their edges from shimmering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &texture);
        return std::nullopt;
    }
    return static_cast<TextureHandle>(texture);
}

void GlTextureUploader::Release(TextureHandle texture) {
    const auto name = static_cast<GLuint>(texture);
    glDeleteTextures(1, &name);
}

}  // namespace tankyard
