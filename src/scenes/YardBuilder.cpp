#include "scenes/YardBuilder.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/common/Placement.h"
#include "ui/camera/CameraBuilder.h"
#include "ui/camera/OrbitAngles.h"
#include "vehicles/GroundGraphics.h"
#include "vehicles/LightRig.h"

namespace tankyard {
namespace {

// The camera starts in its home view, so that the first frame already frames the Tiger.
NewCameraController& BuildCamera(engine::Scene& scene, engine::RectTransform& screen,
                                 engine::RectTransform& buildPanel) {
    engine::GameObject& object = scene.CreateRoot(std::string(YardBuilder::CAMERA));
    const glm::quat turn =
            OrbitAngles{YardBuilder::HOME_YAW_DEGREES, YardBuilder::HOME_PITCH_DEGREES}.Rotation();
    object.GetTransform().SetRotation(turn);
    object.GetTransform().SetPosition(YardBuilder::HOME_ORIGIN -
                                      (turn * glm::vec3(0, 0, -1)) * YardBuilder::HOME_DISTANCE);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(42.0F);
    camera.SetNearClipPlane(0.5F);
    camera.SetFarClipPlane(300.0F);

    auto& controller = object.AddComponent<NewCameraController>();
    controller.SetScreen(&screen);
    controller.SetBuildPanel(&buildPanel);
    controller.SetDefaultOrigin(YardBuilder::HOME_ORIGIN);
    controller.SetDefaultOrbitDistance(YardBuilder::HOME_DISTANCE);
    controller.SetDistanceFactor(YardBuilder::DISTANCE_FACTOR);
    controller.SetTweenDuration(YardBuilder::TWEEN_SECONDS);
    controller.SetInterpolationCurve(engine::Curve::EaseInOut());
    return controller;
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

// The ground's text stands low in the view, left of the hub's clicker on a portrait screen, where
// the view is above the build panel, and above the clicker on a landscape one, where the view is
// left of the panel.
void PlaceProgressText(engine::GameObject& label) {
    auto& place = label.AddComponent<engine::RectTransform>();
    place.SetAnchors({0, 0}, {0, 0});
    place.SetPivot({0, 0});
    place.SetAnchoredPosition({24, 462});
    place.SetSizeDelta({200, 56});
    PlaceInLandscape(label,
                     Pin(Anchor::BOTTOM, {-LANDSCAPE_BUILD_PANEL_WIDTH / 2, 140}, {200, 56}));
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
    PlaceProgressText(label);
    auto& text = label.AddComponent<engine::Text>();
    text.SetFontSize(46);
    text.SetAlignment(engine::Alignment::MiddleCenter);
    text.SetRaycastTarget(false);
    graphics.SetProgressText(&text);
}

}  // namespace

YardBuilder::Yard YardBuilder::Build(engine::Scene& scene, engine::RectTransform& screen,
                                     engine::RectTransform& buildPanel) {
    NewCameraController& camera = BuildCamera(scene, screen, buildPanel);
    BuildLights(scene, camera.GetGameObject());
    BuildGround(scene);
    return {scene.CreateRoot(std::string(VEHICLE_PARENT)), camera};
}

}  // namespace tankyard
