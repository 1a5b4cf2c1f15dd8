/*
 * Adds a picture to the floating text, leaving playback to the base class.
 */
#include "effects/IconTextAnimationContainer.h"

#include "engine/Wiring.h"

namespace tankyard {

void IconTextAnimationContainer::Awake() {
    // The base check sets the flag that Play needs to start the animation; without this call the
    // clip would never run.
    TextAnimationContainer::Awake();
    engine::IsWired(*this, icon_.Get(),
                    "its icon: build it with EffectsBuilder::IconTextAnimationTemplate");
}

void IconTextAnimationContainer::SetIcon(const engine::Image& source) {
    if (icon_) {
        icon_->SetSprite(source.Sprite(), source.SpriteImage());
    }
}

}  // namespace tankyard
