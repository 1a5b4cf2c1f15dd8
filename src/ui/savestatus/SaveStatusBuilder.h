#pragma once

#include "engine/GameObject.h"
#include "ui/savestatus/UISaveStatus.h"

namespace tankyard {

// Builds the notice that saving fails under the canvas at the paths of SaveStatusPaths, hidden
// until then. Build it after every other screen, so that it shows above them all; it takes no
// clicks, so it hides nothing the player could press.
UISaveStatus& BuildSaveStatus(engine::GameObject& canvas);

}  // namespace tankyard
