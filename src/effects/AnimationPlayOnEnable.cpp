/*
 * Uses the given animation or else looks one up on its own object, then rewinds before playing so
 * that each enabling starts afresh.
 */
#include "effects/AnimationPlayOnEnable.h"

#include "engine/GameObject.h"
#include "engine/Wiring.h"

namespace tankyard {

void AnimationPlayOnEnable::OnEnable() {
    if (!anim_) {
        anim_ = GetComponent<engine::Animation>();
    }
    if (engine::IsWired(*this, anim_.Get(),
                        "an Animation: put it on the same object or give it with SetAnimation")) {
        anim_->Rewind();
        anim_->Play();
    }
}

}  // namespace tankyard
