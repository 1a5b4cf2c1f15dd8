#pragma once

#include "desktop/GpuMesh.h"
#include "desktop/OffscreenTarget.h"
#include "desktop/ShaderProgram.h"

#include <optional>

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

    bool operator==(const CameraView&) const = default;
};

// Draws the 3D part of a frame: a sky gradient behind everything and the yard's ground plane,
// then any mesh with the lit shader. Needs the window's GL context.
//
// Sky and ground change only with the camera and the window size, so they are drawn once into
// an offscreen picture and copied into each frame from there: a software renderer spends most
// of a frame shading those full-screen surfaces otherwise. Meshes are drawn over the copy with
// a cleared depth buffer; they stand on the ground, so it never needs to hide them.
class SceneRenderer {
public:
    SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // Fills the region of the frame with the sky and the ground and leaves the frame bound,
    // drawing cut to the region.
    void DrawBackdrop(const OffscreenTarget& frame, const OffscreenTarget::PixelRegion& region,
                      const CameraView& camera);

    // One mesh, lit by the sun and faded into the haze with distance like the ground.
    void DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& color,
                  const CameraView& camera);

    static constexpr float GROUND_HALF_SIZE = 400.0F;

private:
    // How a lit surface is coloured: near the camera, far away, and how much of the slab grid
    // shows (0 for anything but the ground).
    struct Surface {
        glm::vec4 nearColor;
        glm::vec4 farColor;
        float gridStrength;
    };

    void RenderBackdrop(glm::ivec2 size, const CameraView& camera);
    void DrawSky(const CameraView& camera);
    void DrawLit(const GpuMesh& mesh, const glm::mat4& model, const Surface& surface,
                 const CameraView& camera);
    void DrawGround(const CameraView& camera);

    ShaderProgram skyProgram;
    ShaderProgram litProgram;
    GpuMesh ground;
    unsigned int emptyVertexArray = 0;
    OffscreenTarget backdrop;
    std::optional<CameraView> backdropCamera;
};

}  // namespace tankyard
