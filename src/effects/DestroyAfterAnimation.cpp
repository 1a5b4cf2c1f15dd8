/*
 * Destroys its object when one clip length of engine time has passed since Awake. Awake fixes the
 * deadline, and each OnEnable replaces the pending wait with one for the time still left.
 */
#include "effects/DestroyAfterAnimation.h"

#include <algorithm>

#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

void DestroyAfterAnimation::Awake() {
    anim_ = GetComponent<engine::Animation>();
    const double clipLength = engine::IsWired(*this, anim_.Get(), "an Animation on the same object")
                                      ? anim_->ClipLength()
                                      : 0.0;
    destroyAt_ = GetWorld().GetTime().ElapsedSeconds() + clipLength;
}

void DestroyAfterAnimation::OnEnable() {
    StopRoutine(wait_);
    // With a 2 s clip, enabling again 1.5 s after Awake waits 0.5 s; past the deadline the wait is
    // 0, not negative.
    wait_ = StartRoutine(
            DestroyLater(std::max(0.0, destroyAt_ - GetWorld().GetTime().ElapsedSeconds())));
}

engine::Routine DestroyAfterAnimation::DestroyLater(double seconds) {
    co_await engine::WaitForSeconds{seconds};
    Destroy(GetGameObject());
}

}  // namespace tankyard
