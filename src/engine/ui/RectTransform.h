#pragma once

#include "engine/Component.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

namespace tankyard::engine {

class UiLayout;

// The rectangle of a widget, placed in the rectangle of the nearest ancestor that has one (the
// screen for the topmost). Anchors and pivot are fractions of the parent rectangle with (0, 0)
// at its bottom left and (1, 1) at its top right; the anchored position is the pivot's offset in
// pixels from the anchors' reference point and the size delta what the size adds to the
// anchors' span, both with y pointing up. These are the values a scene sets; the layout turns
// them into ScreenRect(), in pixels with the origin at the top left of the screen.
//
// Children of a layout group are placed by the group instead of by their anchors. The layout
// also keeps the object's Transform in step: its local position is the pivot's offset in pixels
// from the parent's pivot (y up), so world positions of widgets are screen positions with the
// origin at the bottom left. Moving the Transform of a widget that has been laid out before moves
// the widget by as much.
class RectTransform : public Component {
public:
    [[nodiscard]] glm::vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 anchor);
    [[nodiscard]] glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 anchor);
    // Both anchors at once; equal corners pin the widget to one point of its parent.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    [[nodiscard]] glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot);
    [[nodiscard]] glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 position);
    [[nodiscard]] glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 sizeDelta);

    // Where the last layout put the widget; empty until it has been laid out.
    [[nodiscard]] const Rect& ScreenRect() const { return screenRect_; }

    // Every change that can move a widget raises this number, so that the layout can tell
    // whether anything needs recomputing.
    [[nodiscard]] static std::uint64_t LayoutVersion() { return layoutVersion_; }
    static void MarkLayoutDirty() { ++layoutVersion_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiLayout;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f, 0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    Rect screenRect_;
    // The local position the layout last gave the Transform, to notice when others move it.
    std::optional<glm::vec2> writtenLocalPosition_;

    static inline std::uint64_t layoutVersion_ = 0;
};

}  // namespace tankyard::engine
