/*
 * Gives each distinct encoded image one texture for as long as some holder keeps its bytes. Find
 * first tries the address of the bytes; on a miss the content is hashed and compared with the
 * known pictures, and only new content is decoded and uploaded. Pictures own the textures, while
 * sources and holders keep weak references, so the cache never keeps bytes alive itself.
 * ReleaseUnused uses those references to tell which textures can go.
 */
#include "desktop/SpriteTextureCache.h"

#include <functional>
#include <limits>
#include <string_view>
#include <utility>

#include <stb_image.h>

namespace tankyard {
namespace {

// Different bytes can share a hash, so a match only narrows the search and FindEqual still
// compares the content.
std::size_t HashOf(const engine::ResourceBytes& bytes) {
    return std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string FailureReason() {
    const char* reason = stbi_failure_reason();
    return reason != nullptr ? reason : "not an image stb_image reads";
}

// The pixels that stb_image decoded, freed with its own function, or why there are none.
struct DecodedPixels {
    struct Free {
        void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
    };

    static DecodedPixels Failed(std::string why) {
        DecodedPixels failed;
        failed.failure = std::move(why);
        return failed;
    }

    std::unique_ptr<unsigned char, Free> rgba;
    glm::ivec2 size{0, 0};
    std::string failure;
};

// Reads just the header first, so the side limit is checked before memory for the pixels is
// allocated. A side of 4096 passes and 4097 is refused. On failure rgba stays null and failure
// holds the reason.
DecodedPixels Decode(const engine::ResourceBytes& bytes) {
    // stb_image takes the length as an int; an image that long is damaged anyway.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return DecodedPixels::Failed(bytes.empty() ? "no bytes" : "too many bytes");
    }
    const auto length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0) {
        return DecodedPixels::Failed(FailureReason());
    }
    if (width > SpriteTextureCache::MAX_SIDE || height > SpriteTextureCache::MAX_SIDE) {
        return DecodedPixels::Failed(std::to_string(width) + " x " + std::to_string(height) +
                                     " pixels is too large");
    }
    DecodedPixels decoded;
    // The final 4 asks for RGBA whatever the file stores, and MakeTexture's byte count relies on
    // it: 64 x 32 pixels make 8192 bytes. channels still reports the file's own count.
    decoded.rgba.reset(stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4));
    if (decoded.rgba == nullptr) {
        return DecodedPixels::Failed(FailureReason());
    }
    decoded.size = {width, height};
    return decoded;
}

}  // namespace

// The log is kept by reference and must outlive the cache; the uploader is owned.
SpriteTextureCache::SpriteTextureCache(engine::Log& log, std::unique_ptr<TextureUploader> uploader)
    : log(log), uploader(std::move(uploader)) {}

SpriteTextureCache::~SpriteTextureCache() {
    for (const auto& picture : pictures) {
        if (picture->texture) {
            uploader->Release(*picture->texture);
        }
    }
}

// A picture that failed earlier also gives nothing here, without being decoded again as long as
// its bytes live.
std::optional<TextureHandle> SpriteTextureCache::Find(const engine::Image& image) {
    const auto& bytes = image.SpriteImage();
    if (bytes == nullptr) {
        return std::nullopt;
    }
    return PictureOf(bytes, image.Sprite()).texture;
}

void SpriteTextureCache::ReleaseUnused() {
    // Sources go before pictures because they point at them. A source whose bytes are alive has
    // those same bytes among its picture's holders, so that picture stays.
    std::erase_if(sources, [](const auto& entry) { return entry.second.bytes.expired(); });
    // The predicate also releases textures, which works because it runs exactly once for each
    // picture.
    std::erase_if(pictures, [this](const std::unique_ptr<Picture>& picture) {
        std::erase_if(picture->holders, [](const auto& holder) { return holder.expired(); });
        if (!picture->holders.empty()) {
            return false;
        }
        if (picture->texture) {
            uploader->Release(*picture->texture);
        }
        return true;
    });
}

SpriteTextureCache::Picture& SpriteTextureCache::PictureOf(
        const std::shared_ptr<const Bytes>& bytes, const std::string& sprite) {
    const auto known = sources.find(bytes.get());
    // A known address whose bytes are gone now holds other bytes, which are looked at afresh.
    if (known != sources.end() && !known->second.bytes.expired()) {
        return *known->second.picture;
    }
    const std::size_t hash = HashOf(*bytes);
    Picture* picture = FindEqual(*bytes, hash);
    if (picture == nullptr) {
        picture = &Add(bytes, hash, sprite);
    } else {
        // Without this the texture would go with the first holder: if two images have equal bytes
        // and the first goes away, the second still keeps the picture.
        picture->holders.push_back(bytes);
    }
    // Overwrites a stale entry when the address was reused. The stored pointer stays valid as the
    // vector grows, since each picture is allocated on its own.
    sources[bytes.get()] = Source{bytes, picture};
    return *picture;
}

SpriteTextureCache::Picture* SpriteTextureCache::FindEqual(const Bytes& bytes,
                                                           std::size_t hash) const {
    for (const auto& picture : pictures) {
        if (picture->contentHash != hash) {
            continue;
        }
        for (const auto& holder : picture->holders) {
            // Any living holder will do, as all of them have the same content; locking keeps it
            // alive during the comparison. A picture whose holders are all gone cannot match, so
            // the content gets a new picture and ReleaseUnused removes the old one.
            if (const auto held = holder.lock(); held != nullptr && *held == bytes) {
                return picture.get();
            }
        }
    }
    return nullptr;
}

SpriteTextureCache::Picture& SpriteTextureCache::Add(const std::shared_ptr<const Bytes>& bytes,
                                                     std::size_t hash, const std::string& sprite) {
    auto picture = std::make_unique<Picture>();
    picture->contentHash = hash;
    picture->holders.push_back(bytes);
    // The picture is stored even when this gives no texture, which is what keeps the warning from
    // repeating on later draws.
    picture->texture = MakeTexture(*bytes, sprite);
    pictures.push_back(std::move(picture));
    return *pictures.back();
}

std::optional<TextureHandle> SpriteTextureCache::MakeTexture(const Bytes& bytes,
                                                             const std::string& sprite) {
    const DecodedPixels decoded = Decode(bytes);
    if (decoded.rgba == nullptr) {
        log.Warning("SpriteTextureCache :: the sprite " + sprite + " cannot be decoded (" +
                    decoded.failure + "); it is drawn as a plain rectangle");
        return std::nullopt;
    }
    const auto pixelBytes =
            static_cast<std::size_t>(decoded.size.x) * static_cast<std::size_t>(decoded.size.y) * 4;
    // The pixels are freed when this function returns, so Upload must be finished with the span by
    // then.
    auto texture = uploader->Upload(decoded.size, {decoded.rgba.get(), pixelBytes});
    if (!texture) {
        log.Warning("SpriteTextureCache :: the sprite " + sprite + " (" +
                    std::to_string(decoded.size.x) + " x " + std::to_string(decoded.size.y) +
                    " pixels) cannot be made a texture; it is drawn as a plain rectangle");
    }
    return texture;
}

}  // namespace tankyard
