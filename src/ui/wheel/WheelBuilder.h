#pragma once

#include "engine/GameObject.h"

namespace tankyard {

class UIRoulette;

// Builds the prize wheel under the canvas at the paths of WheelPaths, closed, with its prize
// table, price and timings, and the hub's button that opens it. The wheel pays its time warps
// through the time warp's receive window, so build the time warp first; the video control needs
// the game scene's Ads object.
UIRoulette& BuildWheel(engine::GameObject& canvas, engine::GameObject& hub);

}  // namespace tankyard
