#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "ui/camera/CameraPaths.h"
#include "ui/camera/NewCameraController.h"

namespace tankyard {

// The yard the vehicle stands in: the camera orbiting it, the lights turned with the camera,
// the ground with its progress ring and text, and the root the vehicle is placed under. The
// camera's home view shows the whole Tiger in the part of the screen the build panel leaves
// free, above it on a portrait screen and left of it on a landscape one.
//
// Objects by path from the scene roots (stable for tests and tools):
//
//   Camera                   Camera and NewCameraController
//   LightRig                 LightRig with its Sun and Fill lights
//   Ground                   GroundGraphics
//   YardCanvas/ProgressText  the ground's progress text, below every other canvas
//   Yard                     the vehicle's parent
class YardBuilder {
public:
    static constexpr std::string_view CAMERA = CameraPaths::CAMERA;
    static constexpr std::string_view PROGRESS_TEXT = "YardCanvas/ProgressText";
    static constexpr std::string_view VEHICLE_PARENT = "Yard";

    // The home view: the orbit's centre a little above the middle of the Tiger, the camera
    // 17 m away, turned 27 degrees about the vertical and looking 27 degrees down. From there
    // the Tiger stands below the hub's top bar, and at every angle the player can turn it to it
    // stays whole in the view.
    static constexpr glm::vec3 HOME_ORIGIN{0.0f, 1.7f, 1.0f};
    static constexpr float HOME_DISTANCE = 17.0f;
    static constexpr float HOME_YAW_DEGREES = 27.0f;
    static constexpr float HOME_PITCH_DEGREES = 27.0f;
    // A bought part is framed from twice its bounding-box diagonal, so that it fills about two
    // thirds of the view; the Tiger's parts measure 0.5 to 3 m.
    static constexpr float DISTANCE_FACTOR = 2.0f;
    static constexpr float TWEEN_SECONDS = 0.5f;

    struct Yard {
        engine::GameObject& vehicleParent;
        NewCameraController& camera;
    };

    YardBuilder() = delete;

    // `screen` is the canvas and `buildPanel` the panel the camera keeps clear of; both must
    // live as long as the scene.
    static Yard Build(engine::Scene& scene, engine::RectTransform& screen,
                      engine::RectTransform& buildPanel);
};

}  // namespace tankyard
