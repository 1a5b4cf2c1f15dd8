#pragma once

#include "desktop/CameraView.h"
#include "desktop/GpuMesh.h"
#include "desktop/OffscreenTarget.h"
#include "desktop/SceneSnapshot.h"
#include "desktop/ShaderProgram.h"
#include "engine/Bounds.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tankyard {

namespace engine {
class Mesh;
}

// Draws the 3D part of a frame into a picture of its own: a sky gradient and the yard's ground,
// the soft contact shadow of the vehicle and the progress rings lying on the ground, then the
// vehicle's surfaces. Finished parts are painted and lit; a part under construction is built up
// from the bottom out of its blueprint behind a ragged front, its edge glowing; what is not
// built yet is a translucent blueprint. Needs the window's GL context.
//
// The picture is only drawn anew where the scene changed (see SceneSnapshot); a frame copies
// it, in whole or where its widgets changed, and paints the widgets over it. Sky and ground
// change only with the camera and the sun, so they are drawn once into a picture of their own:
// a software renderer spends most of a frame shading those full-screen surfaces otherwise. For
// the same reason surfaces are multisampled only once the scene has come to rest: four samples
// cost a software renderer four times the shading.
class SceneRenderer {
public:
    SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    enum class Quality {
        // One sample per pixel: what a changing scene is drawn with, so that animations keep
        // their pace on a software renderer.
        Fast,
        // Surfaces with four samples per pixel, for a scene that has come to rest.
        Multisampled,
    };

    // Draws the scene into the region of the picture, which takes the given size; the rest of
    // the picture keeps what it showed.
    void Render(const SceneSnapshot& scene, glm::ivec2 size,
                const OffscreenTarget::PixelRegion& region, Quality quality);

    // Copies the region of the picture into the frame (of the same size) and leaves the frame
    // bound, drawing cut to the region.
    void CopyTo(const OffscreenTarget& frame, const OffscreenTarget::PixelRegion& region) const;

    static constexpr float GROUND_HALF_SIZE = 400.0F;

    // The four ways a surface is drawn, each by its own program.
    enum class SurfaceKind { Painted, Building, Blueprint, Unbuilt };

private:
    struct Lighting {
        glm::vec3 keyDirection;
        glm::vec3 keyColor;
        glm::vec3 fillDirection;
        glm::vec3 fillColor;

        static Lighting Of(const SceneSnapshot& scene);
        bool operator==(const Lighting&) const = default;
    };

    struct BackdropKey {
        CameraView camera;
        Lighting lighting;

        bool operator==(const BackdropKey&) const = default;
    };

    // An uploaded mesh, kept while the engine mesh lives.
    struct CachedMesh {
        std::weak_ptr<const engine::Mesh> source;
        std::unique_ptr<GpuMesh> mesh;
    };

    void RenderBackdrop(glm::ivec2 size, const BackdropKey& key);
    void DrawSky(const CameraView& camera, const Lighting& lighting);
    void DrawGround(const CameraView& camera, const Lighting& lighting);
    // Starts the region of the multisampled picture as a copy of the picture and leaves it
    // bound; false when surfaces cannot be multisampled.
    bool BeginMultisampled(glm::ivec2 size, const OffscreenTarget::PixelRegion& region);
    void DrawContactShadow(const SceneSnapshot& scene, const Lighting& lighting);
    void DrawShadowLayer(const glm::vec2& center, const glm::vec2& halfSize, float softness,
                         float strength, const CameraView& camera);
    void DrawProgressCircles(const SceneSnapshot& scene);
    void DrawSurfaces(const SceneSnapshot& scene, const Lighting& lighting,
                      const OffscreenTarget::PixelRegion& region);
    void SortNearestFirst(const SceneSnapshot& scene, const OffscreenTarget::PixelRegion& region);
    void DrawKind(const SceneSnapshot& scene, const Lighting& lighting, SurfaceKind kind,
                  const ShaderProgram& program);
    static void SetFrameUniforms(const ShaderProgram& program, const CameraView& camera,
                                 const Lighting& lighting);
    static void SetLook(const ShaderProgram& program, const MaterialLook& look);
    const GpuMesh& Uploaded(const std::shared_ptr<const engine::Mesh>& mesh);
    void ForgetGoneMeshes();

    ShaderProgram skyProgram;
    ShaderProgram groundProgram;
    ShaderProgram paintedProgram;
    ShaderProgram buildingProgram;
    ShaderProgram blueprintProgram;
    ShaderProgram unbuiltProgram;
    ShaderProgram shadowProgram;
    ShaderProgram ringProgram;
    GpuMesh ground;
    GpuMesh unitSquare;
    unsigned int emptyVertexArray = 0;
    OffscreenTarget backdrop;
    std::optional<BackdropKey> backdropKey;
    OffscreenTarget multisampled;
    OffscreenTarget picture;
    std::optional<bool> copiesIntoMultisampled;
    std::unordered_map<const engine::Mesh*, CachedMesh> meshes;
    // Of the scene being drawn: each draw's world box, and the draws nearest first.
    std::vector<engine::Bounds> drawBounds;
    std::vector<std::size_t> drawOrder;
};

}  // namespace tankyard
