#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/camera/NewCameraController.h"
#include "ui/camera/RepositionForOrientation.h"
#include "ui/camera/RotatePanel.h"
#include "ui/camera/ScreenUtils.h"
#include "ui/camera/UIViewChangeButton.h"
#include "ui/common/Placement.h"

namespace tankyard {

// The width of the build panel at the right side of a landscape screen; the camera draws in
// the area left of it, where the screens that go with the view keep to as well.
inline constexpr float LANDSCAPE_BUILD_PANEL_WIDTH = 400.0f;

// Builds the panel that turns the camera at CameraPaths::ROTATE_PANEL: the canvas's first
// child, filling the screen, so that every other widget lies above it and takes its own drags
// and clicks. Its inertia is tuned for a 60 frames per second screen.
RotatePanel& BuildRotatePanel(engine::GameObject& canvas);

// Builds the view button on the hub at CameraPaths::VIEW_BUTTON, below the hub's top right
// button, with its faces "Zoom on" and "Zoom off".
UIViewChangeButton& BuildViewChangeButton(engine::GameObject& hub, NewCameraController& camera);

// Builds the scene root CameraPaths::SCREEN_UTILS with the world's ScreenUtils.
ScreenUtils& BuildScreenUtils(engine::Scene& scene);

// Keeps the widget where its builder placed it on a portrait screen and moves it to
// `landscapeRect` on a landscape one.
RepositionForOrientation& PlaceInLandscape(engine::GameObject& widget,
                                           const Placement& landscapeRect);

}  // namespace tankyard
