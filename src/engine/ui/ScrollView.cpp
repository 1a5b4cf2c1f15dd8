/*
 * Converts between a normalised scroll position, a pixel offset and the content's anchored
 * position. Measure reads offset and range from the laid-out screen rectangles, and every move
 * goes through ScrollBy, which clamps it. The position methods run the layout first, while the
 * pointer handlers use the rectangles as they stand.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace tankyard::engine {

RectTransform* ScrollView::Viewport() const {
    return viewport_ ? viewport_.Get() : GetComponent<RectTransform>();
}

float ScrollView::VerticalNormalizedPosition() const {
    LayOut();
    const Extent extent = Measure();
    if (extent.range <= 0.0f) {
        return 1.0f;
    }
    // With a range of 300 and an offset of 75 this reads 0.75.
    return std::clamp(1.0f - extent.offset / extent.range, 0.0f, 1.0f);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    LayOut();
    const Extent extent = Measure();
    // std::clamp would let NaN through, so NaN is taken as the top.
    const float wanted = std::isnan(position) ? 1.0f : std::clamp(position, 0.0f, 1.0f);
    ScrollBy((1.0f - wanted) * extent.range - extent.offset);
}

void ScrollView::SetVerticalOffset(float pixels) {
    LayOut();
    if (!std::isnan(pixels)) {
        ScrollBy(pixels - Measure().offset);
    }
}

void ScrollView::OnDrag(const PointerEventData& data) {
    if (vertical_) {
        ScrollBy(-data.delta.y);
    }
}

void ScrollView::OnScroll(const PointerEventData& data) {
    if (vertical_) {
        ScrollBy(-data.scrollDelta.y * scrollSensitivity_);
    }
}

ScrollView::Extent ScrollView::Measure() const {
    const RectTransform* viewport = Viewport();
    if (!content_ || viewport == nullptr) {
        return {0.0f, 0.0f};
    }
    const Rect& content = content_->ScreenRect();
    const Rect& view = viewport->ScreenRect();
    // Screen y grows downwards: content at y -50 behind a viewport at y 100 has an offset of 150.
    return {view.y - content.y, std::max(0.0f, content.height - view.height)};
}

// The offset is clamped to the content's ends from the offset the content actually has, so a
// list that was left out of range (rows removed) comes back into range with the next scroll.
void ScrollView::ScrollBy(float pixels) {
    if (!content_) {
        return;
    }
    const Extent extent = Measure();
    // At offset 350 with range 300, scrolling by 10 gives target 300 and a move of -50.
    const float target = std::clamp(extent.offset + pixels, 0.0f, extent.range);
    const float move = target - extent.offset;
    if (move == 0.0f) {
        return;
    }
    const glm::vec2 position = content_->AnchoredPosition();
    content_->SetAnchoredPosition({position.x, position.y + move});
}

void ScrollView::LayOut() const {
    if (IsInWorld()) {
        UiLayout::Run(GetWorld());
    }
}

}  // namespace tankyard::engine
