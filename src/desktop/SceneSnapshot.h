#pragma once

#include "desktop/CameraView.h"
#include "desktop/MaterialLook.h"
#include "desktop/OffscreenTarget.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tankyard {

namespace engine {
class Mesh;
class World;
}  // namespace engine

// Everything the 3D part of a frame shows, taken from the world after its step: the camera,
// the directional lights and each renderer's mesh, placement and material looks. Two equal
// snapshots draw the same picture, so a frame whose snapshot equals the last one's reuses it.
// A snapshot keeps its meshes alive, so a new mesh never takes the address of one it compares.
class SceneSnapshot {
public:
    struct Light {
        // Where the light shines, in world space.
        glm::vec3 direction{0.0F, -1.0F, 0.0F};
        glm::vec3 color{1.0F};

        bool operator==(const Light&) const = default;
    };

    struct Draw {
        std::shared_ptr<const engine::Mesh> mesh;
        glm::mat4 model{1.0F};
        // The looks of its sub-meshes, from `looks`: sub-mesh i has look firstLook + i.
        std::uint32_t firstLook = 0;
        std::uint32_t lookCount = 0;

        bool operator==(const Draw&) const = default;
    };

    // Renderers that are active and enabled and have a mesh; a sub-mesh without a material is
    // not drawn. Directional lights brightest first; point lights are not drawn.
    static SceneSnapshot Capture(engine::World& world, glm::ivec2 drawableSize);

    // Where, in drawable pixels, the picture of `next` differs from this one's: the screen
    // boxes of the draws whose materials only look different (a glow fading, a part dissolving
    // further, the progress ring filling). All of it when the size, the camera or a light
    // changed, or a draw came, went, moved, changed its mesh or a shader, since the contact
    // shadow follows them; nothing when both draw alike.
    std::optional<OffscreenTarget::PixelRegion> ChangedRegion(const SceneSnapshot& next) const;

    OffscreenTarget::PixelRegion Everything() const { return {0, 0, size.x, size.y}; }
    // The screen box of a draw, in drawable pixels with a margin for soft edges; nothing when
    // part of it lies behind the camera and no box holds it.
    std::optional<OffscreenTarget::PixelRegion> ScreenBoxOf(const Draw& draw) const;

    glm::ivec2 size{0, 0};
    CameraView camera;
    std::vector<Light> lights;
    std::vector<Draw> draws;
    std::vector<MaterialLook> looks;

    bool operator==(const SceneSnapshot&) const = default;
};

}  // namespace tankyard
