#pragma once

#include "desktop/TextureUploader.h"
#include "engine/Log.h"
#include "engine/ResourceProvider.h"
#include "engine/ui/Image.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tankyard {

// The textures of the pictures that images show. A picture (its encoded bytes, a PNG) is
// decoded and uploaded the first time it is drawn; bytes equal to those of a known picture share
// its texture, so two shop rows showing one icon make one texture. The texture is released once
// nothing holds bytes of its picture any more. Bytes that cannot be shown get one warning naming
// the sprite and no texture, however often and by however many images they are drawn.
class SpriteTextureCache {
public:
    // Larger sprites than any widget could show are refused before decoding: a damaged header
    // could otherwise ask for gigabytes.
    static constexpr int MAX_SIDE = 4096;

    SpriteTextureCache(engine::Log& log, std::unique_ptr<TextureUploader> uploader);
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    // The texture of the image's encoded image; nothing when it has none or it cannot be shown.
    std::optional<TextureHandle> Find(const engine::Image& image);

    // Releases the textures whose bytes nothing holds any more. Call it once per frame, after
    // the frame's draw lists were rendered, since they may still name such a texture.
    void ReleaseUnused();

private:
    using Bytes = engine::ResourceBytes;

    // One distinct encoded image and what became of it.
    struct Picture {
        std::size_t contentHash = 0;
        // Every bytes object seen with this content; the picture goes when all of them have.
        std::vector<std::weak_ptr<const Bytes>> holders;
        // Empty when the bytes did not decode or upload.
        std::optional<TextureHandle> texture;
    };

    struct Source {
        std::weak_ptr<const Bytes> bytes;
        Picture* picture = nullptr;
    };

    Picture& PictureOf(const std::shared_ptr<const Bytes>& bytes, const std::string& sprite);
    Picture* FindEqual(const Bytes& bytes, std::size_t hash) const;
    Picture& Add(const std::shared_ptr<const Bytes>& bytes, std::size_t hash,
                 const std::string& sprite);
    std::optional<TextureHandle> MakeTexture(const Bytes& bytes, const std::string& sprite);

    engine::Log& log;
    std::unique_ptr<TextureUploader> uploader;
    std::vector<std::unique_ptr<Picture>> pictures;
    // By the address of a bytes object, which an image keeps for as long as it shows it: most
    // lookups are one hash of a pointer, not of the bytes.
    std::unordered_map<const Bytes*, Source> sources;
};

}  // namespace tankyard
