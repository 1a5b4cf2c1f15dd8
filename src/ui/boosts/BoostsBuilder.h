#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace tankyard {

// Builds the boost panel under the canvas at the paths of BoostsPaths, its window closed, and the
// hub's button that opens it, with the giveaway sign on that button. The panel and its buttons
// find the boost controller, the crystals and the audio manager in the loaded scenes when they
// start, so the start-up scene, the game manager and the audio must be built by then; its video
// button needs the game scene's Ads object. Build it after the shop panel, so that the window
// opens above it.
//
// Until the game has a crystal shop, a purchase that finds too few crystals opens a notice in the
// window that says so.
//
// Returns the hub's button.
engine::Button& BuildBoosts(engine::GameObject& canvas, engine::GameObject& hub);

}  // namespace tankyard
