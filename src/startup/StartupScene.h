#pragma once

#include <string_view>

#include "engine/Scene.h"
#include "startup/ServicesBuilder.h"
#include "ui/loading/LoadingBuilder.h"

namespace tankyard {

// The start-up scene "STARTUP": the world loads it first and keeps it for the whole run, and the
// game scene "GAME" is loaded in addition to it. What lives here outlives every load of the game
// scene: the services the game finds with X::Instance(world), and the loading overlay and the
// popup, which the game scene finds with FindObjectOfType and which are drawn above it. This is
// the composition point of the start-up: each part is made by its builder, and the scene only
// puts them together.
//
// Objects by path from the scene roots (stable for tests and tools); the builders list the
// objects below these:
//
//   Services         ServicesBuilder: ProductionBoostController, PrestigeManager,
//                    OfflineEarningsManager
//   LoadingCanvas    LoadingBuilder: UILoadingPanel and UIPopup, above the game scene's canvas
class StartupScene {
public:
    static constexpr std::string_view NAME = "STARTUP";

    static constexpr std::string_view SERVICES = ServicesBuilder::SERVICES;
    static constexpr std::string_view LOADING_CANVAS = LoadingBuilder::CANVAS;

    StartupScene() = delete;

    // Fills the scene; the world's scene manager calls it once, as the start-up scene's builder.
    static void Build(engine::Scene& scene);
};

}  // namespace tankyard
