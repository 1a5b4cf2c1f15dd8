#pragma once

#include <string>

#include "engine/HeadlessWorld.h"
#include "engine/Scene.h"
#include "startup/ServicesBuilder.h"
#include "startup/StartupScene.h"
#include "support/PartIcons.h"

namespace tankyard::testing {

// Loads the game's start-up scene as the world's start-up scene, as the game does before any
// other scene. Its objects start in the next step. Without a content source in the services it
// has no start-up sequence, and the fixture loads the game scene itself. The world gets the
// part icons the installed game ships with.
inline engine::Scene& LoadStartupScene(engine::HeadlessWorld& headless,
                                       StartupScene::Services services = {}) {
    ProvidePartIcons(headless);
    return headless.LoadStartupScene(
            std::string(StartupScene::NAME),
            [services](engine::Scene& scene) { StartupScene::Build(scene, services); });
}

// Loads a start-up scene that holds only the economy's services, for fixtures that build game
// components and need nothing else the start-up does. Its objects start in the next step.
inline engine::Scene& LoadStartupServices(engine::HeadlessWorld& headless) {
    return headless.LoadStartupScene(std::string(StartupScene::NAME), ServicesBuilder::Build);
}

}  // namespace tankyard::testing
