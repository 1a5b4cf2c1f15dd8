#pragma once

#include "desktop/CameraView.h"

#include <glm/vec2.hpp>

namespace tankyard {

namespace engine {
class World;
}

// The view of the 3D scene for a frame: the game's camera when the loaded scenes have one,
// drawn in its viewport, otherwise a default look at the yard over the whole frame.
class SceneCamera {
public:
    static CameraView Find(engine::World& world, glm::ivec2 drawableSize);
};

}  // namespace tankyard
