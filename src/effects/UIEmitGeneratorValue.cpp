#include "effects/UIEmitGeneratorValue.h"

#include "economy/MoneyController.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

// The money controller is asked for first: a scene without the game manager is told how to fix
// that in the same words by every screen that needs it.
void UIEmitGeneratorValue::Awake() {
    moneyController_ = GetWorld().FindObjectOfType<MoneyController>(engine::IncludeInactive::Yes);
    animationPool_ = GetWorld().FindObjectOfType<AnimationPool>(engine::IncludeInactive::Yes);
    wired_ = engine::IsWired(*this, moneyController_.Get(),
                             "a MoneyController in the loaded scenes: build the game manager with "
                             "BuildGameManager") &&
             engine::IsWired(*this, animationPool_.Get(),
                             "an AnimationPool in the loaded scenes: build the effects with "
                             "EffectsBuilder::Build");
}

void UIEmitGeneratorValue::EmitInstance() {
    if (wired_ && animationPool_ && moneyController_) {
        animationPool_->PlayTextAnimation("$" + moneyController_->ClickerProductionFormattedText(),
                                          GetTransform().Position());
    }
}

}  // namespace tankyard
