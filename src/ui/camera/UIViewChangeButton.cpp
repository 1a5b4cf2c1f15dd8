/*
 * Turns clicks on the view button into camera calls and keeps one of two face objects active to
 * match the camera's zoom setting. The camera holds that setting; this component reads it at start
 * and after each switch and stores no copy.
 */
#include "ui/camera/UIViewChangeButton.h"

#include "engine/Wiring.h"
#include "engine/ui/Button.h"
#include "ui/camera/NewCameraController.h"

namespace tankyard {

namespace {

constexpr const char* CAMERA_WIRING = "the camera: set it with SetCameraController";

}  // namespace

void UIViewChangeButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (engine::IsWired(*this, button, "a Button on its object")) {
        Listen(button->onClick, &UIViewChangeButton::OnClickCallback);
    }
    if (engine::IsWired(*this, cameraController_.Get(), CAMERA_WIRING)) {
        ShowZoomState(cameraController_->ViewZoomEnabled());
    }
}

void UIViewChangeButton::OnClickCallback() {
    if (!engine::IsWired(*this, cameraController_.Get(), CAMERA_WIRING)) {
        return;
    }
    NewCameraController& camera = *cameraController_;
    // Tested before SetHomeView below, so a click that brings the camera home leaves the zoom
    // setting alone.
    if (camera.IsInHomeView()) {
        camera.SetViewZoomEnabled(!camera.ViewZoomEnabled());
        ShowZoomState(camera.ViewZoomEnabled());
    }
    camera.SetHomeView(false);
}

void UIViewChangeButton::ShowZoomState(bool enabled) {
    // Both faces are checked before either is touched, so a missing one leaves both unchanged.
    if (!engine::IsWired(*this, viewZoomEnabled_.Get(),
                         "the face shown while zooming is on: SetViewZoomEnabledImage") ||
        !engine::IsWired(*this, viewZoomDisabled_.Get(),
                         "the face shown while zooming is off: SetViewZoomDisabledImage")) {
        return;
    }
    viewZoomEnabled_->SetActive(enabled);
    viewZoomDisabled_->SetActive(!enabled);
}

}  // namespace tankyard
