#pragma once

#include "engine/GameObject.h"

namespace tankyard {

// Builds the time-warp window under the canvas at the paths of TimeWarpPaths, closed, with its
// free, video and crystal offers, the shared receive window above it, and the hub's button that
// opens the first, with the free warp's sign on that button. The offers and the receive window
// find the money controller, the crystals and the audio manager in the loaded scenes, so the
// start-up scene, the game manager and the audio must be built by then; the video offer needs the
// game scene's Ads object. Build it after the shop panel, so that the windows open above it.
//
// Until the game has a crystal shop, a purchase that finds too few crystals opens a notice in the
// window that says so.
void BuildTimeWarp(engine::GameObject& canvas, engine::GameObject& hub);

}  // namespace tankyard
