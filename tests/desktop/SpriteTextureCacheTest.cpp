/*
 * Checks that the cache turns PNG bytes into one GPU texture per distinct content, keeps it while
 * an image holds such bytes, and releases it afterwards. No GPU is involved: a recording uploader
 * sits behind the cache and writes into a GpuRecord that the tests read. A test gives images their
 * bytes, calls Find as the drawing of a frame would, then ReleaseUnused, and compares handles,
 * uploads, releases and logged warnings. Pictures that cannot be shown go through the same steps
 * and must yield no handle.
 */
#include "desktop/SpriteTextureCache.h"

#include "engine/MemoryLogSink.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <stb_image_write.h>

namespace tankyard {
namespace {

using engine::ResourceBytes;

// What the cache asked of the GPU.
struct GpuRecord {
    struct Upload {
        glm::ivec2 size;
        std::vector<unsigned char> rgba;
    };

    std::vector<Upload> uploads;
    std::vector<TextureHandle> released;
    // Set by a test to make Upload refuse; a refused upload is not recorded.
    bool full = false;
};

class RecordingUploader final : public TextureUploader {
public:
    explicit RecordingUploader(GpuRecord& record) : record(record) {}

    std::optional<TextureHandle> Upload(glm::ivec2 size,
                                        std::span<const unsigned char> rgba) override {
        if (record.full) {
            return std::nullopt;
        }
        // The pixels are copied because the span is only a view of memory that belongs to the
        // caller.
        record.uploads.push_back({size, {rgba.begin(), rgba.end()}});
        // Handles count up from 1 with the recorded uploads, so a test can tell a reused texture
        // from a new one: a second decoding would give 2.
        return static_cast<TextureHandle>(record.uploads.size());
    }

    void Release(TextureHandle texture) override { record.released.push_back(texture); }

private:
    // Not owned. The record must outlive the uploader, since textures are still released into it
    // when the cache is destroyed.
    GpuRecord& record;
};

// An RGBA PNG, as the content tool writes the icons.
std::shared_ptr<const ResourceBytes> Png(glm::ivec2 size, const std::vector<unsigned char>& rgba) {
    auto png = std::make_shared<ResourceBytes>();
    // The callback appends, so the result is whole however many pieces the writer hands over. The
    // last argument is the length of a row in bytes, four to a pixel: 8 for a picture 2 wide.
    stbi_write_png_to_func(
            [](void* context, void* data, int length) {
                auto* bytes = static_cast<ResourceBytes*>(context);
                const auto* begin = static_cast<const unsigned char*>(data);
                bytes->insert(bytes->end(), begin, begin + length);
            },
            png.get(), size.x, size.y, 4, rgba.data(), size.x * 4);
    return png;
}

// Two pixels side by side above two more, each of its own colour, so that a picture turned or
// read in the wrong channel order shows.
const std::vector<unsigned char> TWO_BY_TWO = {255, 0, 0,   255, 0,  255, 0,  255,
                                               0,   0, 255, 255, 10, 20,  30, 128};

// Gives equal content behind a new pointer, so that matching by content can be told from matching
// by address.
std::shared_ptr<const ResourceBytes> Copy(const std::shared_ptr<const ResourceBytes>& bytes) {
    return std::make_shared<const ResourceBytes>(*bytes);
}

// Members are destroyed in reverse order: the images go first, and the cache goes before the log
// and the record it was built with.
class SpriteTextureCacheTest : public testing::Test {
protected:
    SpriteTextureCacheTest() { log.AddSink(sink); }

    // Each image has an allocation of its own, so the returned reference stays valid when the
    // vector grows.
    engine::Image& Showing(const std::string& sprite, std::shared_ptr<const ResourceBytes> bytes) {
        auto& image = *images.emplace_back(std::make_unique<engine::Image>());
        image.SetSprite(sprite, std::move(bytes));
        return image;
    }

    std::vector<std::string> Warnings() const {
        std::vector<std::string> lines;
        for (const auto& entry : sink->Entries()) {
            if (entry.level == engine::LogLevel::Warning) {
                lines.push_back(entry.message);
            }
        }
        return lines;
    }

    GpuRecord gpu;
    std::shared_ptr<engine::MemoryLogSink> sink = std::make_shared<engine::MemoryLogSink>();
    engine::Log log;
    SpriteTextureCache cache{log, std::make_unique<RecordingUploader>(gpu)};
    std::vector<std::unique_ptr<engine::Image>> images;
};

TEST_F(SpriteTextureCacheTest, DecodesAPngIntoRgbaTopRowFirst) {
    const auto& image = Showing("PARTS_ICONS/TIGER/03 - Engine", Png({2, 2}, TWO_BY_TWO));
    EXPECT_EQ(cache.Find(image), TextureHandle{1});
    ASSERT_EQ(gpu.uploads.size(), 1U);
    EXPECT_EQ(gpu.uploads[0].size, glm::ivec2(2, 2));
    EXPECT_EQ(gpu.uploads[0].rgba, TWO_BY_TWO);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(SpriteTextureCacheTest, TheSameBytesAreDecodedOnceWhoeverHoldsThem) {
    const auto engine = Png({2, 2}, TWO_BY_TWO);
    const auto& buildRow = Showing("PARTS_ICONS/TIGER/03 - Engine", engine);
    const auto& upgradeRow = Showing("PARTS_ICONS/TIGER/03 - Engine", engine);
    // Loaded again for another row: other bytes of the same content.
    const auto& anotherLoad = Showing("PARTS_ICONS/TIGER/03 - Engine", Copy(engine));
    // Three frames of lookup and clean-up make nine Finds but one upload. ReleaseUnused must leave
    // a texture alone while its bytes are held.
    for (int frame = 0; frame < 3; ++frame) {
        for (const auto* image : {&buildRow, &upgradeRow, &anotherLoad}) {
            EXPECT_EQ(cache.Find(*image), TextureHandle{1});
        }
        cache.ReleaseUnused();
    }
    EXPECT_EQ(gpu.uploads.size(), 1U);
    EXPECT_TRUE(gpu.released.empty());
}

TEST_F(SpriteTextureCacheTest, DistinctPicturesGetTexturesOfTheirOwn) {
    std::vector<unsigned char> other = TWO_BY_TWO;
    // Only one red value changes, from 255 to 7. The size stays the same, so it cannot be what
    // separates the two pictures.
    other[0] = 7;
    const auto& engine = Showing("PARTS_ICONS/TIGER/03 - Engine", Png({2, 2}, TWO_BY_TWO));
    const auto& gun = Showing("PARTS_ICONS/TIGER/07 - Gun", Png({2, 2}, other));
    EXPECT_EQ(cache.Find(engine), TextureHandle{1});
    EXPECT_EQ(cache.Find(gun), TextureHandle{2});
    EXPECT_EQ(gpu.uploads.size(), 2U);
}

TEST_F(SpriteTextureCacheTest, AnImageWithoutAPictureHasNoTexture) {
    // Null bytes leave nothing to decode, which is not an error: no upload and no warning.
    const auto& loading = Showing("PARTS_ICONS/TIGER/03 - Engine", nullptr);
    EXPECT_EQ(cache.Find(loading), std::nullopt);
    EXPECT_TRUE(gpu.uploads.empty());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(SpriteTextureCacheTest, ATextureGoesWithTheLastBytesOfItsPicture) {
    // The test keeps no pointer of its own to either set of bytes, so clearing an image's sprite
    // drops the test's last hold on them.
    auto& first = Showing("PARTS_ICONS/TIGER/03 - Engine", Png({2, 2}, TWO_BY_TWO));
    auto& second = Showing("PARTS_ICONS/TIGER/03 - Engine", Copy(first.SpriteImage()));
    ASSERT_EQ(cache.Find(first), TextureHandle{1});
    ASSERT_EQ(cache.Find(second), TextureHandle{1});

    first.SetSprite("", nullptr);
    cache.ReleaseUnused();
    EXPECT_TRUE(gpu.released.empty()) << "the second image still shows the picture";
    second.SetSprite("", nullptr);
    cache.ReleaseUnused();
    // One release for two sets of bytes, since both were given texture 1.
    EXPECT_EQ(gpu.released, std::vector<TextureHandle>{1});

    // Shown again, the picture is decoded again.
    const auto& again = Showing("PARTS_ICONS/TIGER/03 - Engine", Png({2, 2}, TWO_BY_TWO));
    // A handle of 2 means a second upload; 1 would mean that the released texture was handed out
    // again.
    EXPECT_EQ(cache.Find(again), TextureHandle{2});
}

TEST_F(SpriteTextureCacheTest, TexturesStillHeldAreReleasedWithTheCache) {
    GpuRecord ownGpu;
    const auto& image = Showing("PARTS_ICONS/TIGER/03 - Engine", Png({2, 2}, TWO_BY_TWO));
    {
        // The inner scope ends the cache while the image still holds its bytes, so the release has
        // to come from the cache's destruction and not from unused bytes. The record is declared
        // outside so that it can be read afterwards.
        SpriteTextureCache own(log, std::make_unique<RecordingUploader>(ownGpu));
        ASSERT_TRUE(own.Find(image));
    }
    EXPECT_EQ(ownGpu.released, std::vector<TextureHandle>{1});
}

struct UnshownCase {
    std::string name;
    // A function, so each picture is made when its test runs.
    std::function<std::shared_ptr<const ResourceBytes>()> bytes;
    bool gpuFull = false;
    // In the warning, after the sprite's path.
    std::string reason;

    friend void PrintTo(const UnshownCase& row, std::ostream* out) { *out << row.name; }
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in testing::Test a second
// time.
class SpriteTextureCacheUnshown : public SpriteTextureCacheTest,
                                  public testing::WithParamInterface<UnshownCase> {};

// However often it is drawn, by however many images, a picture that cannot be shown is
// warned about once and never tried again.
TEST_P(SpriteTextureCacheUnshown, WarnsOnceNamingTheSpriteAndGivesNoTexture) {
    gpu.full = GetParam().gpuFull;
    const auto bytes = GetParam().bytes();
    const auto& first = Showing("PARTS_ICONS/TIGER/03 - Engine", bytes);
    // The copy is a second pointer with equal content, so six lookups over three frames must still
    // come to one warning.
    const auto& second = Showing("PARTS_ICONS/TIGER/03 - Engine", Copy(bytes));
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(cache.Find(first), std::nullopt);
        EXPECT_EQ(cache.Find(second), std::nullopt);
        // A failure has to survive this clean-up while its bytes are held. If it were forgotten,
        // the next frame would warn again.
        cache.ReleaseUnused();
    }
    // This holds for the full GPU too, as the recorder refuses before it records.
    EXPECT_TRUE(gpu.uploads.empty());
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1U);
    // Only part of the message is compared, so other words may stand before or after it. For
    // NotAnImage that part ends in "03 - Engine cannot be decoded".
    EXPECT_NE(warnings[0].find("the sprite PARTS_ICONS/TIGER/03 - Engine " + GetParam().reason),
              std::string::npos)
            << warnings[0];
}

// The first four rows fail before anything is uploaded. The last holds a good picture and fails
// only because the uploader refuses it.
INSTANTIATE_TEST_SUITE_P(
        Pictures, SpriteTextureCacheUnshown,
        testing::Values(UnshownCase{"NotAnImage",
                                    [] {
                                        const std::string text = "<html>not found</html>";
                                        return std::make_shared<const ResourceBytes>(text.begin(),
                                                                                     text.end());
                                    },
                                    false, "cannot be decoded"},
                        UnshownCase{"Empty", [] { return std::make_shared<const ResourceBytes>(); },
                                    false, "cannot be decoded"},
                        UnshownCase{"CutShort",
                                    [] {
                                        auto png = *Png({2, 2}, TWO_BY_TWO);
                                        // Half of a real PNG: it starts as one should and then
                                        // breaks off.
                                        png.resize(png.size() / 2);
                                        return std::make_shared<const ResourceBytes>(
                                                std::move(png));
                                    },
                                    false, "cannot be decoded"},
                        UnshownCase{
                                "TooWide",
                                [] {
                                    // One pixel past the limit. The expected text has 4097 written
                                    // out, so it must change along with MAX_SIDE.
                                    const int wide = SpriteTextureCache::MAX_SIDE + 1;
                                    // A single row keeps the picture small: 4097 * 4 = 16388 bytes
                                    // before compression.
                                    return Png({wide, 1}, std::vector<unsigned char>(wide * 4, 0));
                                },
                                false, "cannot be decoded (4097 x 1 pixels is too large)"},
                        UnshownCase{"GpuRefuses",
                                    [] {
                                        return Png({2, 2}, TWO_BY_TWO);
                                    },
                                    true, "(2 x 2 pixels) cannot be made a texture"}),
        [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tankyard
