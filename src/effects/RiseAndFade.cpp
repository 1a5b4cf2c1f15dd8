/*
 * Turns the clip's progress into a height and an alpha every frame, keeping no time of its own.
 */
#include "effects/RiseAndFade.h"

namespace tankyard {

void RiseAndFade::AddFadingGraphic(engine::Graphic* graphic) {
    if (graphic != nullptr) {
        fading_.push_back({graphic, graphic->GetColor().a});
    }
}

void RiseAndFade::Update() {
    if (!anim_) {
        return;
    }
    const auto played = static_cast<float>(anim_->NormalizedTime());
    if (content_) {
        content_->SetAnchoredPosition({0.0f, RISE * played});
    }
    for (const Fading& fading : fading_) {
        if (fading.graphic) {
            engine::Color color = fading.graphic->GetColor();
            // Scales the recorded alpha, not the current one, which would compound the fade: 0.8
            // at half time gives 0.4.
            color.a = fading.alpha * (1.0f - played);
            fading.graphic->SetColor(color);
        }
    }
}

}  // namespace tankyard
