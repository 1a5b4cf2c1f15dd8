/*
 * Picks one of two placements by the screen's orientation in each update and writes to the
 * RectTransform just what differs from it. The comparison is with the widget's present values, so
 * a change made elsewhere is put back at the next update.
 */
#include "ui/camera/RepositionForOrientation.h"

#include "engine/Wiring.h"
#include "engine/World.h"
#include "ui/camera/ScreenUtils.h"

namespace tankyard {

void RepositionForOrientation::Awake() {
    rectTransform_ = GetComponent<engine::RectTransform>();
}

void RepositionForOrientation::Update() {
    if (!engine::IsWired(*this, rectTransform_.Get(), "a RectTransform on its object")) {
        return;
    }
    Apply(ScreenUtils::IsLandscape(GetWorld()) ? landscapeRect_ : portraitRect_);
}

// Only a change is written: each write lays out every widget again.
void RepositionForOrientation::Apply(const Placement& placement) {
    // Relies on the check in Update that the RectTransform is there.
    engine::RectTransform& rect = *rectTransform_;
    // The two anchors are set by one call, so a difference in either writes both.
    if (rect.AnchorMin() != placement.anchorMin || rect.AnchorMax() != placement.anchorMax) {
        rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    }
    if (rect.Pivot() != placement.pivot) {
        rect.SetPivot(placement.pivot);
    }
    if (rect.AnchoredPosition() != placement.position) {
        rect.SetAnchoredPosition(placement.position);
    }
    if (rect.SizeDelta() != placement.size) {
        rect.SetSizeDelta(placement.size);
    }
}

}  // namespace tankyard
