#pragma once

#include "engine/GameObject.h"

namespace tankyard {

// Builds the hub under the canvas at the paths of HubPaths: a top bar with the cash, the crystals
// and the production, the build progress below it and the clicker at the bottom, placed by
// anchors so that it fits a portrait and a landscape screen alike. The hub finds the money,
// crystals and progress controllers in the loaded scenes when it starts, so the game manager
// must be built by then; a tap's floating cash finds the effects' pool (EffectsBuilder::Build)
// in the same scene. Returns the hub, which other screens put their hub buttons on.
engine::GameObject& BuildHub(engine::GameObject& canvas);

}  // namespace tankyard
