#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/RectTransform.h"

namespace tankyard::engine {

// A vertical scroll list: the content widget (usually a layout group sized to its rows) moves up
// and down behind the viewport, which clips what lies outside it for drawing and for the
// pointer. Dragging moves the content with the finger, the wheel by ScrollSensitivity() pixels
// per step, never beyond its ends. The viewport is the scroll view's own widget unless set.
//
// The position is normalised: 1 shows the top of the content, 0 its bottom. Scrolling moves the
// content's anchored position; a content that fits the viewport does not scroll and reads 1.
class ScrollView final : public Component, public IDragHandler, public IScrollHandler {
public:
    [[nodiscard]] RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The viewport set, or the scroll view's own widget.
    [[nodiscard]] RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    // Whether the player can scroll the list; code can still set the position.
    [[nodiscard]] bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    [[nodiscard]] float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float pixelsPerStep) { scrollSensitivity_ = pixelsPerStep; }

    // Both lay the widgets out first, so they are right even just after rows were added.
    [[nodiscard]] float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Scrolls so that the content's top lies this many pixels above the viewport's top, within
    // the content's ends: 0 shows the top.
    void SetVerticalOffset(float pixels);

    void OnDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

private:
    struct Extent {
        float offset;  // how far the content's top is above the viewport's top
        float range;   // how far it can be
    };

    [[nodiscard]] Extent Measure() const;
    // Moves the content up by this many pixels (down when negative), within its ends.
    void ScrollBy(float pixels);
    void LayOut() const;

    ObjectRef<RectTransform> content_;
    ObjectRef<RectTransform> viewport_;
    bool vertical_ = true;
    float scrollSensitivity_ = 40.0f;
};

}  // namespace tankyard::engine
