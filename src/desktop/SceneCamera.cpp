/*
 * Works out the view for a frame, either from the world's camera component or from fixed values.
 * Find looks the camera up on each call and falls back to Default when there is none.
 */
#include "desktop/SceneCamera.h"

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace tankyard {

// A picture taller than wide gets a 55 degree vertical angle instead of 40, which shows more at
// the narrow sides. The height counts as at least 1 to keep the division defined.
CameraView CameraView::Default(glm::ivec2 drawableSize) {
    const float aspect =
            static_cast<float>(drawableSize.x) / static_cast<float>(std::max(drawableSize.y, 1));
    CameraView camera;
    camera.position = {7.0F, 5.5F, 9.0F};
    camera.view =
            glm::lookAt(camera.position, glm::vec3(0.0F, 0.8F, 0.0F), glm::vec3(0.0F, 1.0F, 0.0F));
    camera.projection =
            glm::perspective(glm::radians(aspect < 1.0F ? 55.0F : 40.0F), aspect, 0.1F, 200.0F);
    camera.viewport = {0, 0, drawableSize.x, drawableSize.y};
    return camera;
}

CameraView SceneCamera::Find(engine::World& world, glm::ivec2 drawableSize) {
    const auto* camera = world.FindObjectOfType<engine::Camera>();
    if (camera == nullptr) {
        return CameraView::Default(drawableSize);
    }
    // The viewport is a share of the screen, so it maps onto the drawable whatever its scale.
    const engine::ViewportRect& share = camera->Viewport();
    const glm::vec2 size(drawableSize);
    const glm::ivec2 corner(static_cast<int>(std::lround(share.x * size.x)),
                            static_cast<int>(std::lround(share.y * size.y)));
    // At least one pixel each way, so the aspect below never divides by zero.
    const glm::ivec2 extent(std::max(1, static_cast<int>(std::lround(share.width * size.x))),
                            std::max(1, static_cast<int>(std::lround(share.height * size.y))));
    CameraView view;
    view.view = camera->ViewMatrix();
    // The aspect is the viewport's, not the drawable's: the left half of 1280 by 720 gives 640 /
    // 720.
    view.projection =
            camera->ProjectionMatrix(static_cast<float>(extent.x) / static_cast<float>(extent.y));
    view.position = camera->GetTransform().Position();
    view.viewport = {corner, extent};
    return view;
}

}  // namespace tankyard
