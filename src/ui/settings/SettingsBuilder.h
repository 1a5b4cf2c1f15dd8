#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "services/AudioManager.h"

namespace tankyard {

// Builds the settings window under the canvas at the paths of SettingsPaths, closed, with the
// music and sound switches of `audio`, and the button on the hub that opens it, which it returns.
engine::Button& BuildSettings(engine::GameObject& canvas, engine::GameObject& hub,
                              AudioManager& audio);

// The settings window's "Reset progress" button below a canvas that BuildSettings built on; the
// tutorial hides it until it ends.
engine::GameObject& ResetControl(engine::GameObject& canvas);

}  // namespace tankyard
