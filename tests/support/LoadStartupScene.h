#pragma once

#include <string>

#include "engine/HeadlessWorld.h"
#include "engine/Scene.h"
#include "startup/StartupScene.h"

namespace tankyard::testing {

// Loads the game's start-up scene as the world's start-up scene, as the game does before any
// other scene: every fixture that builds game components calls it first, so that the economy's
// services are there. Its objects start in the next step.
inline engine::Scene& LoadStartupScene(engine::HeadlessWorld& headless) {
    return headless.LoadStartupScene(std::string(StartupScene::NAME), StartupScene::Build);
}

}  // namespace tankyard::testing
