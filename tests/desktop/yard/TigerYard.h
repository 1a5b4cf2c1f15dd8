#pragma once

#include <string_view>

#include "engine/World.h"
#include "scenes/GameScene.h"
#include "scenes/YardBuilder.h"

namespace tankyard {

// The Tiger standing part-built in the yard beside the game scene's hub, as the game shows it
// once the vehicle selection places it: the camera, the lights turned by a LightRig, the
// ground's progress ring and text, and the Tiger from the package the build made, with its
// lower hull, running gear and engine finished, five parts under construction and the rest
// not started. The screenshot, the frame benchmark and the idle measurement use it.
class TigerYard {
public:
    static constexpr std::string_view NAME = "YARD";
    static constexpr std::string_view PROGRESS_TEXT = YardBuilder::PROGRESS_TEXT;

    TigerYard() = delete;

    // Loads the game scene as the start-up scene and the yard after it, in the next frame. The
    // game scene's own progress text says what the ground's says, so the yard hides it.
    static void Load(engine::World& world, GameScene::Services services);
};

}  // namespace tankyard
