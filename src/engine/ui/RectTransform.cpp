#include "engine/ui/RectTransform.h"

namespace tankyard::engine {

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    anchorMin_ = anchor;
    MarkLayoutDirty();
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    anchorMax_ = anchor;
    MarkLayoutDirty();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    MarkLayoutDirty();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    pivot_ = pivot;
    MarkLayoutDirty();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    anchoredPosition_ = position;
    MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    MarkLayoutDirty();
}

// Activation, creation and destruction of widgets all pass through here, and each of them can
// move the siblings in a layout group.
void RectTransform::OnEnable() {
    MarkLayoutDirty();
}

void RectTransform::OnDisable() {
    MarkLayoutDirty();
}

}  // namespace tankyard::engine
