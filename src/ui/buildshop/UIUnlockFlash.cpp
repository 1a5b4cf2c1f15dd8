/*
 * Fades an image by its clip's progress and hides the object once the clip stops.
 */
#include "ui/buildshop/UIUnlockFlash.h"

#include "engine/GameObject.h"

namespace tankyard {

void UIUnlockFlash::Update() {
    if (!image_ || !animation_) {
        return;
    }
    engine::Color color = image_->GetColor();
    // Negative means not yet read. The starting alpha is taken once, before any fading, and reused
    // on later activations; a peak of 0.8 gives 0.4 halfway.
    if (peakAlpha_ < 0.0f) {
        peakAlpha_ = color.a;
    }
    const auto played = static_cast<float>(animation_->NormalizedTime());
    color.a = peakAlpha_ * (1.0f - played);
    image_->SetColor(color);
    if (!animation_->IsPlaying()) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace tankyard
