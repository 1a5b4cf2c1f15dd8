#pragma once

#include <glm/vec2.hpp>

namespace tankyard {

// A picture drawn once and copied into later frames: a GL framebuffer with colour and depth,
// multisampled when given more than one sample per pixel (copying out of it then resolves the
// samples). Needs the window's GL context.
class OffscreenTarget {
public:
    explicit OffscreenTarget(int samples = 1);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // A new size loses the content; the same size keeps it.
    void Resize(glm::ivec2 size);
    glm::ivec2 Size() const { return size; }
    int Samples() const { return samples; }

    // Directs drawing into the picture, over its whole size.
    void Bind() const;
    // Directs drawing back to the window.
    static void BindWindow(glm::ivec2 drawableSize);
    // Copies the picture's colour into the window's back buffer and leaves the window bound.
    void CopyToWindow() const;
    // A part of a picture in its pixels, counted from the bottom left as GL does.
    struct PixelRegion {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool IsEmpty() const { return width <= 0 || height <= 0; }
        // The smallest region holding both; an empty one adds nothing.
        PixelRegion Union(const PixelRegion& other) const;
        bool Overlaps(const PixelRegion& other) const {
            return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
                   other.y < y + height;
        }
        bool operator==(const PixelRegion&) const = default;
    };

    // Copies the region of the picture's colour into the same region of another picture of
    // the same size and leaves that one bound, drawing cut to the region. Into a multisampled
    // picture each pixel is copied to all its samples.
    void CopyTo(const OffscreenTarget& target, const PixelRegion& region) const;

private:
    static void Copy(unsigned int from, unsigned int to, const PixelRegion& region);

    unsigned int framebuffer = 0;
    unsigned int color = 0;
    unsigned int depth = 0;
    int samples;
    glm::ivec2 size{0, 0};
};

}  // namespace tankyard
