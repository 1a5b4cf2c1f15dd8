#include "scenes/YardBuilder.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "vehicles/GroundGraphics.h"
#include "vehicles/LightRig.h"

namespace tankyard {
namespace {

constexpr float CAMERA_YAW_DEGREES = 27.0F;
constexpr float CAMERA_PITCH_DEGREES = 27.0F;
constexpr float CAMERA_DISTANCE = 19.5F;
const glm::vec3 LOOK_AT(0.0F, 1.5F, 0.8F);

engine::GameObject& BuildCamera(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateRoot(std::string(YardBuilder::CAMERA));
    const glm::quat turn = glm::angleAxis(glm::radians(CAMERA_YAW_DEGREES), glm::vec3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(-CAMERA_PITCH_DEGREES), glm::vec3(1, 0, 0));
    object.GetTransform().SetRotation(turn);
    object.GetTransform().SetPosition(LOOK_AT - (turn * glm::vec3(0, 0, -1)) * CAMERA_DISTANCE);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(42.0F);
    camera.SetNearClipPlane(0.5F);
    camera.SetFarClipPlane(300.0F);
    return object;
}

void AddLight(engine::GameObject& rig, const char* name, float yawDegrees, float pitchDegrees,
              const glm::vec3& color, float intensity) {
    engine::GameObject& object = rig.CreateChild(name);
    object.GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
            glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0)));
    auto& light = object.AddComponent<engine::Light>();
    light.SetColor(color);
    light.SetIntensity(intensity);
}

// A warm sun from high up over the viewer's left shoulder and a cool, weak light from the
// other side, both turned with the camera.
void BuildLights(engine::Scene& scene, engine::GameObject& camera) {
    engine::GameObject& rig = scene.CreateRoot("LightRig");
    rig.AddComponent<LightRig>().SetCameraTransform(&camera);
    AddLight(rig, "Sun", 140.0F, -52.0F, {1.0F, 0.93F, 0.80F}, 1.25F);
    AddLight(rig, "Fill", -60.0F, -20.0F, {0.55F, 0.62F, 0.78F}, 0.45F);
}

void BuildGround(engine::Scene& scene) {
    engine::GameObject& ground = scene.CreateRoot("Ground");
    auto& graphics = ground.AddComponent<GroundGraphics>();
    graphics.SetProgressCircle(&GroundGraphics::CreateProgressCircle(ground, 3.9F));

    engine::GameObject& canvas = scene.CreateRoot("YardCanvas");
    auto& screen = canvas.AddComponent<engine::RectTransform>();
    screen.SetAnchors({0, 0}, {1, 1});
    screen.SetSizeDelta({0, 0});
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(-1);
    engine::GameObject& label = canvas.CreateChild("ProgressText");
    auto& place = label.AddComponent<engine::RectTransform>();
    place.SetAnchors({0.5F, 0}, {0.5F, 0});
    place.SetPivot({0.5F, 0});
    place.SetAnchoredPosition({0, 560});
    place.SetSizeDelta({200, 56});
    auto& text = label.AddComponent<engine::Text>();
    text.SetFontSize(46);
    text.SetAlignment(engine::Alignment::MiddleCenter);
    text.SetRaycastTarget(false);
    graphics.SetProgressText(&text);
}

}  // namespace

engine::GameObject& YardBuilder::Build(engine::Scene& scene) {
    engine::GameObject& camera = BuildCamera(scene);
    BuildLights(scene, camera);
    BuildGround(scene);
    return scene.CreateRoot(std::string(VEHICLE_PARENT));
}

}  // namespace tankyard
