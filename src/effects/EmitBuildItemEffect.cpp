/*
 * Looks up the pool once on awakening, then turns each reported purchase into a floating text with
 * the part's icon at this object's position.
 */
#include "effects/EmitBuildItemEffect.h"

#include <string>

#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

void EmitBuildItemEffect::Awake() {
    animationPool_ = GetWorld().FindObjectOfType<AnimationPool>(engine::IncludeInactive::Yes);
    wired_ = engine::IsWired(*this, icon_.Get(), "the part's icon: give it with SetIcon") &&
             engine::IsWired(*this, animationPool_.Get(),
                             "an AnimationPool in the loaded scenes: build the effects with "
                             "EffectsBuilder::Build");
}

void EmitBuildItemEffect::EmitInstances(std::int32_t stagesBought) {
    // `wired_` records only what Awake found, so both references are tested again before use.
    if (wired_ && animationPool_ && icon_) {
        animationPool_->PlayIconTextAnimation("+" + std::to_string(stagesBought), *icon_,
                                              GetTransform().Position());
    }
}

}  // namespace tankyard
