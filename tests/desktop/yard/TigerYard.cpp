#include "TigerYard.h"

#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "content/ContentPackageLoader.h"
#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "startup/StartupScene.h"
#include "ui/hub/HubPaths.h"
#include "vehicles/GroundGraphics.h"
#include "vehicles/LightRig.h"
#include "vehicles/VehicleModelsManager.h"
#include "vehicles/VehicleTemplate.h"

namespace tankyard {
namespace {

constexpr float CAMERA_YAW_DEGREES = 27.0F;
constexpr float CAMERA_PITCH_DEGREES = 27.0F;
constexpr float CAMERA_DISTANCE = 19.5F;
const glm::vec3 LOOK_AT(0.0F, 1.5F, 0.8F);

// Part ids and the share of their stages built; every other part is not started.
constexpr std::pair<int, double> BUILT_SHARES[] = {
        {1, 1.0},  {2, 1.0},   {5, 1.0},  {17, 1.0}, {18, 1.0},  {20, 1.0},
        {21, 0.6}, {15, 0.45}, {13, 0.8}, {16, 0.3}, {11, 0.55},
};

void BuildTigerPartly(VehicleModel& tiger) {
    for (const auto& [id, share] : BUILT_SHARES) {
        VehiclePartModel& part = tiger.parts()[static_cast<std::size_t>(id - 1)];
        part.SetStage(static_cast<int32_t>(std::lround(part.StagesCount() * share)));
    }
}

engine::GameObject& BuildCamera(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateRoot("Camera");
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
    place.SetAnchoredPosition({0, 190});
    place.SetSizeDelta({200, 56});
    auto& text = label.AddComponent<engine::Text>();
    text.SetFontSize(46);
    text.SetAlignment(engine::Alignment::MiddleCenter);
    text.SetRaycastTarget(false);
    graphics.SetProgressText(&text);
}

void Build(engine::Scene& scene, engine::World& world) {
    // The ring under the Tiger shows the build progress; the hub's own text would repeat it.
    if (engine::GameObject* text = world.FindObject(HubPaths::PROGRESS_TEXT)) {
        text->SetActive(false);
    }
    engine::GameObject& camera = BuildCamera(scene);
    BuildLights(scene, camera);
    BuildGround(scene);
    BuildTigerPartly(VehicleModelsManager::Instance(world)->VehicleModels().At(VehicleType::TIGER));
    const ContentPackage package =
            ContentPackageLoader::Load(ContentPackageLoader::ReadFile(TANKYARD_TIGER_PACKAGE));
    scene.AddRoot(VehicleTemplate::FromPackage(package).Build());
}

}  // namespace

void TigerYard::Load(engine::World& world, GameScene::Services services) {
    world.GetScenes().Register(std::string(StartupScene::NAME), StartupScene::Build);
    GameScene::Register(world, services);
    world.GetScenes().Register(std::string(NAME),
                               [&world](engine::Scene& scene) { Build(scene, world); });
    world.GetScenes().LoadStartupScene(StartupScene::NAME);
    world.GetScenes().LoadSceneAsync(GameScene::NAME);
    world.GetScenes().LoadSceneAsync(NAME);
}

}  // namespace tankyard
