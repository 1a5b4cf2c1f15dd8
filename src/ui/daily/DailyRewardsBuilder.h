#pragma once

#include "engine/GameObject.h"

namespace tankyard {

class UIRoulette;

// Builds the daily calendar under the canvas at the paths of DailyPaths, closed, with its days,
// and the hub's button that opens it, which the calendar shows while a reward can be claimed.
// The days pay warps through the time warp's receive window and spins to the wheel, so build
// the time warp and the wheel first. Returns the hub's button, which the tutorial keeps hidden.
engine::GameObject& BuildDailyRewards(engine::GameObject& canvas, engine::GameObject& hub,
                                      UIRoulette& roulette);

}  // namespace tankyard
