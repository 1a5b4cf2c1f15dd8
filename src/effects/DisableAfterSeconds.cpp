#include "effects/DisableAfterSeconds.h"

#include <cmath>

#include "engine/GameObject.h"

namespace tankyard {

void DisableAfterSeconds::SetSeconds(float seconds) {
    seconds_ = std::isnan(seconds) || seconds < 0.0f ? 0.0f : seconds;
}

// Switching the object off stops the wait, so each time it is switched on the wait starts afresh.
// Switching only the component off and on leaves its object shown; the wait starts afresh then
// too, rather than running twice.
void DisableAfterSeconds::OnEnable() {
    StopRoutine(wait_);
    wait_ = StartRoutine(DisableLater(seconds_));
}

engine::Routine DisableAfterSeconds::DisableLater(double seconds) {
    co_await engine::WaitForSeconds{seconds};
    GetGameObject().SetActive(false);
}

}  // namespace tankyard
