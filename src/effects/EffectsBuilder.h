#pragma once

#include "effects/AnimationPool.h"
#include "effects/SimpleEmitObject.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Scene.h"

namespace tankyard {

// Builds the effect objects the screens use: the scene's pool of floating texts, and the burst
// of cash a reward shows.
class EffectsBuilder {
public:
    // Above the screens' canvas (0), below the ads' canvas and the loading overlay.
    static constexpr int SORTING_ORDER = 10;
    // How long a floating text is shown, and how long a burst of cash lives.
    static constexpr double TEXT_SECONDS = 1.0;
    static constexpr double BURST_SECONDS = 0.8;

    EffectsBuilder() = delete;

    // The scene root at the paths of EffectsPaths: a full-screen canvas holding the
    // AnimationPool that UIEmitGeneratorValue and EmitBuildItemEffect find when they awake.
    static AnimationPool& Build(engine::Scene& scene);

    // The recipes of the pool's two kinds of container: built switched off, each frees itself
    // TEXT_SECONDS after it is shown.
    static engine::ObjectTemplate TextAnimationTemplate();
    static engine::ObjectTemplate IconTextAnimationTemplate();
    // A burst of cash signs that rises, fades and destroys itself after BURST_SECONDS.
    static engine::ObjectTemplate CashBurstTemplate();

    // Puts a SimpleEmitObject that emits the burst of cash on the widget, at its centre.
    static SimpleEmitObject& AddCashEmitter(engine::GameObject& widget);
};

}  // namespace tankyard
