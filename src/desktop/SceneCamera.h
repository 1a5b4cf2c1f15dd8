#pragma once

#include "desktop/SceneRenderer.h"

#include <glm/vec2.hpp>

namespace tankyard {

namespace engine {
class World;
}

// The view of the 3D scene for a frame: the game's camera when the loaded scenes have one,
// otherwise a default look at the yard.
class SceneCamera {
public:
    static CameraView Find(engine::World& world, glm::ivec2 drawableSize);
};

}  // namespace tankyard
