#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/ViewportRect.h"

namespace tankyard::engine {

class Screen;

// A perspective camera placed by its object's transform, looking down the object's -Z axis.
// The viewport is normalised to the screen: (0, 0, 1, 1) is the whole screen, y measured from
// the bottom.
class Camera : public Component {
public:
    float FieldOfView() const { return fieldOfView_; }  // vertical, in degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    const ViewportRect& Viewport() const { return viewport_; }
    void SetViewport(const ViewportRect& viewport) { viewport_ = viewport; }
    const glm::vec4& ClearColor() const { return clearColor_; }
    void SetClearColor(const glm::vec4& color) { clearColor_ = color; }

    // The viewport in screen pixels, still measured from the bottom.
    ViewportRect PixelRect(const Screen& screen) const;
    float Aspect(const Screen& screen) const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

private:
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    ViewportRect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 clearColor_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace tankyard::engine
