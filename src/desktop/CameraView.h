#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tankyard {

// Where the 3D scene is seen from, and the part of the frame it is drawn in.
struct CameraView {
    glm::mat4 view{1.0F};
    glm::mat4 projection{1.0F};
    glm::vec3 position{0.0F};
    // x, y from the bottom left, width and height, in drawable pixels.
    glm::ivec4 viewport{0, 0, 1, 1};

    // The yard seen from above and in front, for frames without a camera of the game.
    static CameraView Default(glm::ivec2 drawableSize);

    bool operator==(const CameraView&) const = default;
};

}  // namespace tankyard
