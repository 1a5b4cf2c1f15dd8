/*
 * Rebuilds a bar of toggles from a template and fills as many as the stored value says.
 * SetMaxValue and SetValue may come in either order, since both end in ShowValue.
 */
#include "ui/buildshop/UIRepeatFiller.h"

#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

void UIRepeatFiller::SetMaxValue(int count) {
    for (const auto& segment : segments_) {
        if (engine::Toggle* toggle = segment.Get()) {
            // Hidden at once, so the layout never shows the old and the new segments together.
            toggle->GetGameObject().SetActive(false);
            GetWorld().Destroy(toggle->GetGameObject());
        }
    }
    // Cleared before the template check, so a bar without a template ends up empty.
    segments_.clear();
    if (!engine::IsWired(*this, segmentTemplate_.IsEmpty() ? nullptr : &segmentTemplate_,
                         "the segment template: build the bar with its builder")) {
        return;
    }
    for (int index = 0; index < count; ++index) {
        auto* toggle = GetWorld().Instantiate<engine::Toggle>(segmentTemplate_, &GetGameObject());
        if (!engine::IsWired(*this, toggle, "a Toggle on the segment template's root")) {
            return;
        }
        segments_.emplace_back(toggle);
    }
    ShowValue();
}

void UIRepeatFiller::SetValue(int value) {
    // Kept unclamped: 7 on a bar of 5 fills all five, and a later SetMaxValue(10) shows seven.
    value_ = value;
    ShowValue();
}

void UIRepeatFiller::ShowValue() {
    for (int index = 0; index < SegmentCount(); ++index) {
        if (engine::Toggle* toggle = segments_[index].Get()) {
            // Set without notifying, so that drawing the level does not run the toggles' change
            // listeners.
            toggle->SetIsOnWithoutNotify(index < value_);
        }
    }
}

}  // namespace tankyard
