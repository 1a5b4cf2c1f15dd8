#pragma once

#include <array>
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "content/ContentPackage.h"
#include "content/ContentPackageLoader.h"
#include "engine/Bounds.h"
#include "engine/Camera.h"
#include "engine/HeadlessWorld.h"
#include "engine/Renderer.h"
#include "engine/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "scenes/YardBuilder.h"
#include "ui/camera/CameraBuilder.h"
#include "ui/camera/CameraPaths.h"
#include "ui/camera/NewCameraController.h"
#include "ui/camera/OrbitAngles.h"
#include "ui/common/Widgets.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleTemplate.h"

namespace tankyard::testing {

// The Tiger package the build made.
inline const ContentPackage& TigerPackage() {
    static const ContentPackage package = ContentPackageLoader::Load(ContentPackageLoader::ReadFile(
            std::filesystem::path(TANKYARD_BINARY_DIR) / "content" / "TIGER.glb"));
    return package;
}

// A small yard: a canvas with the rotate panel and a build panel at the bottom, 430 pixels tall
// on a portrait screen and 400 wide at the right side of a landscape one, and a camera with its
// controller in its home view at (0, 1, 0), 10 m away, turned 30 degrees and looking 20 down.
// The glide is linear and takes a second.
class CameraWorld {
public:
    static constexpr glm::vec3 HOME{0.0f, 1.0f, 0.0f};
    static constexpr float HOME_DISTANCE = 10.0f;

    explicit CameraWorld(int screenWidth = 540, int screenHeight = 960)
        : ui(headless.GetWorld()), automation(headless, ui) {
        headless.GetWorld().GetScreen().SetSize(screenWidth, screenHeight);
        headless.LoadStartupScene("YARD", [](engine::Scene& scene) { Build(scene); });
        headless.Step();
        camera = NewCameraController::Singleton(headless.GetWorld());
        panel = headless.Find(CameraPaths::ROTATE_PANEL)->GetComponent<RotatePanel>();
        SettleGlide();
    }

    // Steps past the glide under way, and the frame that ends it.
    void SettleGlide() {
        while (camera->IsTweening()) {
            headless.Step();
        }
    }

    glm::vec3 CameraPosition() const { return camera->GetTransform().Position(); }

    engine::HeadlessWorld headless;
    engine::UiSystem ui;
    engine::UiAutomation automation;
    NewCameraController* camera = nullptr;
    RotatePanel* panel = nullptr;

private:
    static void Build(engine::Scene& scene) {
        engine::GameObject& canvas = BuildCanvas(scene);
        BuildRotatePanel(canvas);
        engine::GameObject& buildPanel = Widget(
                canvas, "ShopPanel",
                {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 430}});
        PlaceInLandscape(
                buildPanel,
                {.anchorMin = {1, 0}, .anchorMax = {1, 1}, .pivot = {1, 0.5f}, .size = {400, 0}});
        engine::GameObject& object = scene.CreateRoot("Camera");
        const glm::quat turn = OrbitAngles{30, 20}.Rotation();
        object.GetTransform().SetRotation(turn);
        object.GetTransform().SetPosition(HOME - turn * glm::vec3(0, 0, -1) * HOME_DISTANCE);
        object.AddComponent<engine::Camera>();
        auto& controller = object.AddComponent<NewCameraController>();
        controller.SetScreen(canvas.GetComponent<engine::RectTransform>());
        controller.SetBuildPanel(buildPanel.GetComponent<engine::RectTransform>());
        controller.SetDefaultOrigin(HOME);
        controller.SetDefaultOrbitDistance(HOME_DISTANCE);
        controller.SetTweenDuration(1.0f);
    }
};

// Where the meshes of the object and its descendants land on the screen through the camera, as
// the desktop draws them: the rectangle around every vertex, in pixels from the top left.
inline engine::Rect ScreenBoxOf(const engine::GameObject& object, const engine::Camera& camera,
                                engine::Screen& screen) {
    const engine::ViewportRect pixels = camera.PixelRect(screen);
    const glm::mat4 viewProjection =
            camera.ProjectionMatrix(camera.Aspect(screen)) * camera.ViewMatrix();
    glm::vec2 low(1e9f);
    glm::vec2 high(-1e9f);
    for (const engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) {
        if (renderer->GetMesh() == nullptr) {
            continue;
        }
        const glm::mat4 toClip = viewProjection * renderer->GetTransform().WorldMatrix();
        for (const glm::vec3& position : renderer->GetMesh()->Positions()) {
            const glm::vec4 clip = toClip * glm::vec4(position, 1.0f);
            const glm::vec2 ndc = glm::vec2(clip) / clip.w;
            const glm::vec2 fromBottom(pixels.x + (ndc.x + 1.0f) * 0.5f * pixels.width,
                                       pixels.y + (ndc.y + 1.0f) * 0.5f * pixels.height);
            const glm::vec2 pixel(fromBottom.x, static_cast<float>(screen.Height()) - fromBottom.y);
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Places the Tiger in the game scene's yard and steps the frame in which its parts start.
inline Vehicle& PlaceTiger(engine::HeadlessWorld& headless) {
    Vehicle* tiger =
            headless.GetWorld().Instantiate<Vehicle>(VehicleTemplate::FromPackage(TigerPackage()),
                                                     headless.Find(YardBuilder::VEHICLE_PARENT));
    headless.Step();
    return *tiger;
}

// The box around every renderer of the object and below it.
inline engine::Bounds WorldBoundsOf(const engine::GameObject& object) {
    const auto renderers = object.GetComponentsInChildren<engine::Renderer>();
    engine::Bounds bounds = renderers.front()->WorldBounds();
    for (const engine::Renderer* renderer : renderers) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
    return bounds;
}

// The viewport of the camera in pixels, origin at the top left.
inline engine::Rect ViewportOnScreen(const engine::Camera& camera, engine::Screen& screen) {
    const engine::ViewportRect pixels = camera.PixelRect(screen);
    return {pixels.x, static_cast<float>(screen.Height()) - pixels.y - pixels.height, pixels.width,
            pixels.height};
}

}  // namespace tankyard::testing
