#include "desktop/SceneCamera.h"

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>

namespace tankyard {

CameraView SceneCamera::Find(engine::World& world, glm::ivec2 drawableSize) {
    const auto* camera = world.FindObjectOfType<engine::Camera>();
    if (camera == nullptr) {
        const float aspect = static_cast<float>(drawableSize.x) /
                             static_cast<float>(std::max(drawableSize.y, 1));
        return CameraView::Default(aspect);
    }
    CameraView view;
    view.view = camera->ViewMatrix();
    view.projection = camera->ProjectionMatrix(camera->Aspect(world.GetScreen()));
    view.position = camera->GetTransform().Position();
    return view;
}

}  // namespace tankyard
