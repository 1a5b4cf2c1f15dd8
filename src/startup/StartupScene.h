#pragma once

#include <string_view>

#include "engine/Scene.h"

namespace tankyard {

// The start-up scene "STARTUP": the world loads it first and keeps it for the whole run, and the
// game scene "GAME" is loaded in addition to it. What lives here outlives every load of the game
// scene, so the services the game finds with X::Instance(world) are components of it. This is
// the composition point of the start-up screens: each adds its subtree here.
//
// Objects by path from the scene roots (stable for tests and tools):
//
//   Services    ProductionBoostController, PrestigeManager, OfflineEarningsManager
class StartupScene {
public:
    static constexpr std::string_view NAME = "STARTUP";

    static constexpr std::string_view SERVICES = "Services";

    StartupScene() = delete;

    // Fills the scene; the world's scene manager calls it once, as the start-up scene's builder.
    static void Build(engine::Scene& scene);
};

}  // namespace tankyard
