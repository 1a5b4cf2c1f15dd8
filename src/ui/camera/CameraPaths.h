#pragma once

#include <string_view>

namespace tankyard {

// Where the camera and the view controls are, as paths of names from the scene root. Tests,
// tools and automation scripts find them by these; they never change meaning.
struct CameraPaths {
    // The yard's camera with NewCameraController.
    static constexpr std::string_view CAMERA = "Camera";
    // RotatePanel over the whole screen, beneath every other widget: a drag that no other widget
    // takes turns the view.
    static constexpr std::string_view ROTATE_PANEL = "Canvas/RotatePanel";
    // UIViewChangeButton: back to the home view, or in it zooming on bought parts off and on.
    static constexpr std::string_view VIEW_BUTTON = "Canvas/Hub/ViewButton";
    // The button's two faces, the one of the zooming's state shown: "Zoom on" and "Zoom off".
    static constexpr std::string_view VIEW_ZOOM_ENABLED = "Canvas/Hub/ViewButton/ZoomEnabled";
    static constexpr std::string_view VIEW_ZOOM_DISABLED = "Canvas/Hub/ViewButton/ZoomDisabled";
    // ScreenUtils, which tells of orientation changes.
    static constexpr std::string_view SCREEN_UTILS = "ScreenUtils";
};

}  // namespace tankyard
