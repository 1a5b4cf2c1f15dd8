#pragma once

#include "desktop/GpuMesh.h"
#include "desktop/ShaderProgram.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tankyard {

// Where the 3D scene is seen from.
struct CameraView {
    glm::mat4 view{1.0F};
    glm::mat4 projection{1.0F};
    glm::vec3 position{0.0F};

    // The yard seen from above and in front, for frames without a camera of the game.
    static CameraView Default(float aspect);
};

// Draws the 3D part of a frame: a sky gradient behind everything and the yard's ground plane,
// then any mesh with the lit shader. Needs the window's GL context.
class SceneRenderer {
public:
    SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // Clears the frame to the sky and draws the ground.
    void DrawBackdrop(glm::ivec2 drawableSize, const CameraView& camera);

    // One mesh, lit by the sun and faded into the haze with distance like the ground.
    void DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& color, const CameraView& camera);

    static constexpr float GROUND_HALF_SIZE = 400.0F;

private:
    // How a lit surface is coloured: near the camera, far away, and how much of the slab grid
    // shows (0 for anything but the ground).
    struct Surface {
        glm::vec4 nearColor;
        glm::vec4 farColor;
        float gridStrength;
    };

    void DrawSky(const CameraView& camera);
    void DrawLit(const GpuMesh& mesh, const glm::mat4& model, const Surface& surface, const CameraView& camera);
    void DrawGround(const CameraView& camera);

    ShaderProgram skyProgram;
    ShaderProgram litProgram;
    GpuMesh ground;
    unsigned int emptyVertexArray = 0;
};

}  // namespace tankyard
