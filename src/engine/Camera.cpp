/*
 * Derives the pixel rectangle, aspect ratio and matrices afresh on each call from the camera's
 * settings and its object's transform.
 */
#include "engine/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace tankyard::engine {

ViewportRect Camera::PixelRect(const Screen& screen) const {
    const auto width = static_cast<float>(screen.Width());
    const auto height = static_cast<float>(screen.Height());
    return {viewport_.x * width, viewport_.y * height, viewport_.width * width,
            viewport_.height * height};
}

float Camera::Aspect(const Screen& screen) const {
    const ViewportRect pixels = PixelRect(screen);
    // A viewport without height would divide by zero, so it counts as square.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // Inverting the camera's placement maps world space to camera space. Scale is left out, so a
    // scaled object does not distort the view.
    return glm::inverse(glm::translate(glm::mat4(1.0f), transform.Position()) *
                        glm::mat4_cast(transform.Rotation()));
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // The projection divides by the aspect, so a viewport of zero width is held just above 0.
    return glm::perspective(glm::radians(fieldOfView_), std::max(aspect, 1e-6f), nearClipPlane_,
                            farClipPlane_);
}

}  // namespace tankyard::engine
