#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace tankyard {

// The yard the vehicle stands in: the camera looking at it, the lights turned with the camera,
// the ground with its progress ring and text, and the root the vehicle is placed under.
//
// Objects by path from the scene roots (stable for tests and tools):
//
//   Camera                   Camera
//   LightRig                 LightRig with its Sun and Fill lights
//   Ground                   GroundGraphics
//   YardCanvas/ProgressText  the ground's progress text, below every other canvas
//   Yard                     the vehicle's parent
class YardBuilder {
public:
    static constexpr std::string_view CAMERA = "Camera";
    static constexpr std::string_view PROGRESS_TEXT = "YardCanvas/ProgressText";
    static constexpr std::string_view VEHICLE_PARENT = "Yard";

    YardBuilder() = delete;

    // Returns the vehicle's parent.
    static engine::GameObject& Build(engine::Scene& scene);
};

}  // namespace tankyard
