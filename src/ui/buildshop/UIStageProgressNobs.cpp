/*
 * Shows a stage by unlighting all markers and then lighting the first ones, so the result does not
 * depend on the stage shown before.
 */
#include "ui/buildshop/UIStageProgressNobs.h"

#include <algorithm>

namespace tankyard {

void UIStageProgressNobs::SetItemStage(int stage) {
    ResetNobs();
    const int lit = std::clamp(stage, 0, static_cast<int>(nobs_.size()));
    for (int index = 0; index < lit; ++index) {
        Light(nobs_[index], true);
    }
}

void UIStageProgressNobs::ResetNobs() {
    for (const Nob& nob : nobs_) {
        Light(nob, false);
    }
}

// Either object may be absent; the other is still switched.
void UIStageProgressNobs::Light(const Nob& nob, bool lit) {
    if (engine::GameObject* on = nob.on.Get()) {
        on->SetActive(lit);
    }
    if (engine::GameObject* off = nob.off.Get()) {
        off->SetActive(!lit);
    }
}

}  // namespace tankyard
