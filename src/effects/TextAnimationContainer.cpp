#include "effects/TextAnimationContainer.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Wiring.h"

namespace tankyard {

void TextAnimationContainer::Awake() {
    wired_ = engine::IsWired(*this, text_.Get(),
                             "its text: build it with EffectsBuilder::TextAnimationTemplate") &&
             engine::IsWired(*this, anim_.Get(),
                             "its animation: build it with EffectsBuilder::TextAnimationTemplate");
}

void TextAnimationContainer::SetText(std::string text) {
    if (text_) {
        text_->SetText(std::move(text));
    }
}

// A container taken from the pool has never been awake when its template was built switched
// off; switching it on awakens it, so the wiring is checked only after that.
void TextAnimationContainer::Play() {
    if (anim_) {
        anim_->Rewind();
    }
    GetGameObject().SetActive(true);
    if (wired_) {
        anim_->Play();
    }
}

bool TextAnimationContainer::AnimationIsFinished() const {
    return !GetGameObject().ActiveSelf();
}

}  // namespace tankyard
