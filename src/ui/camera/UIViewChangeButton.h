#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"

namespace tankyard {

class NewCameraController;

// The view button, on the object of its Button: a click while a part is framed returns the
// camera home; a click in the home view switches the zooming on bought parts off or on and
// shows the face of the new state.
class UIViewChangeButton final : public engine::Component {
public:
    // Set in the scene, all required: the faces shown while zooming is on and off, and the
    // camera.
    void SetViewZoomEnabledImage(engine::GameObject* image) { viewZoomEnabled_ = image; }
    void SetViewZoomDisabledImage(engine::GameObject* image) { viewZoomDisabled_ = image; }
    void SetCameraController(NewCameraController* camera) { cameraController_ = camera; }

    void OnClickCallback();

protected:
    // Listens to its button and shows the face of the camera's state.
    void Start() override;

private:
    void ShowZoomState(bool enabled);

    engine::ObjectRef<engine::GameObject> viewZoomEnabled_;
    engine::ObjectRef<engine::GameObject> viewZoomDisabled_;
    engine::ObjectRef<NewCameraController> cameraController_;
};

}  // namespace tankyard
