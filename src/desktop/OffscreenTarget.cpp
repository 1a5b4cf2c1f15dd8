/*
 * Keeps a framebuffer with colour and depth renderbuffers that is drawn into and copied out of.
 * The constructor only makes the names; Resize must give them storage before Bind or a copy is of
 * use. Both public copies go through Copy and differ in the scissor state they set and in the
 * framebuffer they leave bound.
 */
#include "desktop/OffscreenTarget.h"

#include <algorithm>

#include <epoxy/gl.h>

namespace tankyard {

// Works on edges rather than sizes: {0, 0, 2, 2} and {3, 1, 2, 2} reach to right 5 and top 3,
// giving {0, 0, 5, 3}. Empty regions are sorted out first, or their position would stretch the
// result.
OffscreenTarget::PixelRegion OffscreenTarget::PixelRegion::Union(const PixelRegion& other) const {
    if (IsEmpty()) {
        return other;
    }
    if (other.IsEmpty()) {
        return *this;
    }
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int top = std::max(y + height, other.y + other.height);
    return {left, bottom, right - left, top - bottom};
}

OffscreenTarget::OffscreenTarget(int samples) : samples(samples) {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &depth);
}

OffscreenTarget::~OffscreenTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

void OffscreenTarget::Resize(glm::ivec2 newSize) {
    if (newSize == size) {
        return;
    }
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    // A count of 0 asks GL for plain single-sample storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8,
                                     newSize.x, newSize.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0,
                                     GL_DEPTH_COMPONENT24, newSize.x, newSize.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    size = newSize;
}

void OffscreenTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void OffscreenTarget::BindWindow(glm::ivec2 drawableSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
}

void OffscreenTarget::CopyToWindow() const {
    // Blits obey the scissor test, so a cut left on by CopyTo would crop the window's picture.
    glDisable(GL_SCISSOR_TEST);
    Copy(framebuffer, 0, {0, 0, size.x, size.y});
    BindWindow(size);
}

void OffscreenTarget::CopyTo(const OffscreenTarget& target, const PixelRegion& region) const {
    glEnable(GL_SCISSOR_TEST);
    glScissor(region.x, region.y, region.width, region.height);
    Copy(framebuffer, target.framebuffer, region);
    target.Bind();
}

void OffscreenTarget::Copy(unsigned int from, unsigned int to, const PixelRegion& region) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // glBlitFramebuffer takes opposite corners, not a size. Source and destination are identical,
    // as resolving a multisampled picture requires.
    const int right = region.x + region.width;
    const int top = region.y + region.height;
    glBlitFramebuffer(region.x, region.y, right, top, region.x, region.y, right, top,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace tankyard
