/*
 * Keeps a signature and a bounding rectangle for each widget of a frame and compares two such
 * records to find the one rectangle that needs redrawing. Both lists run in draw order, so an
 * index stands for the same item in each.
 */
#include "desktop/FrameRecord.h"

#include "desktop/UiPainter.h"

#include <algorithm>

namespace tankyard {
namespace {

bool IsEmpty(const engine::Rect& rect) {
    return rect.width <= 0.0F || rect.height <= 0.0F;
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    // An empty rectangle adds nothing; otherwise its corner would stretch the result. Spans from
    // 10 to 30 and from 50 to 60 join into one starting at 10, 50 wide.
    if (IsEmpty(a)) {
        return b;
    }
    if (IsEmpty(b)) {
        return a;
    }
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left,
            std::max(a.Bottom(), b.Bottom()) - top};
}

}  // namespace

FrameRecord FrameRecord::Of(std::span<const engine::UiDrawItem> items,
                            std::optional<glm::vec2> pressedAt) {
    FrameRecord record;
    record.signatures.reserve(items.size());
    record.bounds.reserve(items.size());
    for (const auto& item : items) {
        record.signatures.push_back(UiPainter::Signature(item, pressedAt));
        record.bounds.push_back(UiPainter::Bounds(item));
    }
    return record;
}

std::optional<engine::Rect> FrameRecord::ChangedRegion(const FrameRecord& next,
                                                       const engine::Rect& screen) const {
    if (signatures.size() != next.signatures.size()) {
        return screen;
    }
    engine::Rect changed{};
    for (std::size_t i = 0; i < signatures.size(); ++i) {
        // Only signatures are compared; the bounds merely say where to redraw.
        if (signatures[i] != next.signatures[i]) {
            changed = Union(changed, Union(bounds[i], next.bounds[i]));
        }
    }
    // Changes wholly off the screen leave an empty rectangle here and count as no change.
    changed = changed.Intersect(screen);
    if (IsEmpty(changed)) {
        return std::nullopt;
    }
    return changed;
}

}  // namespace tankyard
