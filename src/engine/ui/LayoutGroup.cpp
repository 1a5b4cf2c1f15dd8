/*
 * Keeps the settings common to layout groups and raises the shared layout version on every set,
 * even to an equal value.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace tankyard::engine {

void LayoutGroup::SetPadding(const Insets& padding) {
    padding_ = padding;
    RectTransform::MarkLayoutDirty();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    childAlignment_ = alignment;
    RectTransform::MarkLayoutDirty();
}

void LayoutGroup::SetFitWidthToContent(bool fit) {
    fitWidth_ = fit;
    RectTransform::MarkLayoutDirty();
}

void LayoutGroup::SetFitHeightToContent(bool fit) {
    fitHeight_ = fit;
    RectTransform::MarkLayoutDirty();
}

// Switching a group on or off changes who places the children, so their rectangles are stale.
void LayoutGroup::OnEnable() {
    RectTransform::MarkLayoutDirty();
}

void LayoutGroup::OnDisable() {
    RectTransform::MarkLayoutDirty();
}

// Nothing is clamped: padding of 60 on both sides of a 100 wide group gives a width of -20.
Rect LayoutGroup::Inner(const Rect& group) const {
    return {group.x + padding_.left, group.y + padding_.top,
            group.width - padding_.left - padding_.right,
            group.height - padding_.top - padding_.bottom};
}

}  // namespace tankyard::engine
