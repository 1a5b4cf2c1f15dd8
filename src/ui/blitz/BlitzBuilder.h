#pragma once

#include "engine/GameObject.h"

namespace tankyard {

// Builds the blitz game under the canvas at the paths of BlitzPaths, every window closed, and
// the hub's button that opens it, which the game shows while a game is available. The win pays
// its time warp through the time warp's receive window, so build the time warp first.
void BuildBlitz(engine::GameObject& canvas, engine::GameObject& hub);

}  // namespace tankyard
