#pragma once

#include "engine/GameObject.h"

namespace tankyard {

// Builds the clicker challenge under the canvas at the paths of ClickerPaths, its window closed:
// the first offer comes five minutes after the challenge starts with the scene. The challenge
// pays its reward through the MoneyController it finds when it starts, so the game manager must
// be built by then. Build it after the other windows, so that an offer shows above them.
void BuildClickerMiniGame(engine::GameObject& canvas);

}  // namespace tankyard
