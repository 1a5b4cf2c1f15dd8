/*
 * Checks the camera in the complete game scene, with the Tiger in the yard and the hub and shop
 * panel around it. The tests frame parts with SetTarget, turn the view with Orbit or a drag, and
 * go home with the view button. They then compare the camera's own state, or the screen boxes of
 * objects and widgets, with the viewport. A glide takes many frames, so tests that measure where
 * the camera ends up first let it settle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "CameraWorld.h"
#include "engine/Bounds.h"
#include "engine/Camera.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "scenes/YardBuilder.h"
#include "ui/camera/CameraPaths.h"
#include "ui/camera/NewCameraController.h"
#include "ui/camera/RotatePanel.h"
#include "ui/camera/ScreenUtils.h"
#include "ui/camera/UIViewChangeButton.h"
#include "ui/hub/HubPaths.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehiclePart.h"

namespace tankyard {
namespace {

using engine::GameObject;
using engine::Rect;

// The game scene with the Tiger standing in its yard and the camera at rest in its home view.
class TigerScene {
public:
    // The layout is made before the first frame, and the camera is then left to finish its opening
    // glide, so each test starts from rest.
    explicit TigerScene(int width = 540, int height = 960)
        : game(store, backup, width, height), tiger(testing::PlaceTiger(game.headless)) {
        camera = NewCameraController::Singleton(game.headless.GetWorld());
        game.ui.EnsureLayout();
        game.headless.Step();
        Settle();
    }

    // Plays frames for as long as the glide lasts. It has no limit of its own, so a glide that
    // never ended would hang the test.
    void Settle() {
        while (camera->IsTweening()) {
            game.headless.Step();
        }
    }

    engine::Camera& Lens() const { return *camera->GetComponent<engine::Camera>(); }
    engine::Screen& Screen() { return game.headless.GetWorld().GetScreen(); }
    Rect Viewport() { return testing::ViewportOnScreen(Lens(), Screen()); }
    // Seen gives the box of an object in the world and RectAt that of a widget, both in screen
    // coordinates, so the two can be compared directly.
    Rect Seen(const GameObject& object) { return testing::ScreenBoxOf(object, Lens(), Screen()); }
    Rect RectAt(std::string_view path) const {
        return game.automation.Find(path).GetComponent<engine::RectTransform>()->ScreenRect();
    }
    GameObject& Part(std::size_t index) const { return tiger.Parts()[index]->GetGameObject(); }

    // The order of these members matters: they are initialized from top to bottom, game takes the
    // store and the backup, and tiger is placed into game.
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    testing::GameSceneWorld game;
    Vehicle& tiger;
    NewCameraController* camera = nullptr;
};

// Each instance is a plain function of the object, so checks for different component types fit in
// one table.
template <typename T>
bool Holds(const GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

TEST(CameraScene, EveryPublishedPathNamesWhatItPromises) {
    const struct {
        std::string_view path;
        std::function<bool(const GameObject&)> holds;
    } paths[] = {
            {CameraPaths::CAMERA, Holds<NewCameraController>},
            {CameraPaths::ROTATE_PANEL, Holds<RotatePanel>},
            {CameraPaths::VIEW_BUTTON, Holds<UIViewChangeButton>},
            {CameraPaths::VIEW_BUTTON, Holds<engine::Button>},
            {CameraPaths::VIEW_ZOOM_ENABLED, Holds<engine::Text>},
            {CameraPaths::VIEW_ZOOM_DISABLED, Holds<engine::Text>},
            {CameraPaths::SCREEN_UTILS, Holds<ScreenUtils>},
    };
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    testing::GameSceneWorld game(store, backup);
    for (const auto& [path, holds] : paths) {
        const GameObject* object = game.headless.Find(path);
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(holds(*object)) << path;
    }
    // The first sibling lies beneath the ones after it, which leaves the hub's buttons first in
    // line for a touch.
    EXPECT_EQ(game.automation.Find(CameraPaths::ROTATE_PANEL).SiblingIndex(), 0u)
            << "every other widget lies above the rotate panel";
    EXPECT_EQ(game.automation.ReadText(CameraPaths::VIEW_BUTTON), "Zoom on");
}

// Edges may touch. Y grows downwards, so Bottom is the larger value.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

std::string Describe(const Rect& rect) {
    return std::to_string(rect.x) + ".." + std::to_string(rect.Right()) + " x " +
           std::to_string(rect.y) + ".." + std::to_string(rect.Bottom());
}

// The viewport lies beside the shop panel, and the whole Tiger in it however the player turns
// the view; from the home view it also stands clear of the hub's top bar.
TEST(CameraScene, TheHomeViewShowsTheWholeTigerBesideTheShopPanelAtEveryAngle) {
    // Above the shop panel, 440 pixels tall, and left of it.
    const struct {
        int width;
        int height;
        // On the upright screen the shop panel takes 440 of the 960 pixels, leaving a viewport 520
        // tall. On the wide one it takes its width from the right instead.
        Rect viewport;
    } screens[] = {
            {540, 960, {0, 0, 540, 960 - 440}},
            {960, 540, {0, 0, 960 - LANDSCAPE_BUILD_PANEL_WIDTH, 540}},
    };
    for (const auto& [width, height, viewport] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TigerScene scene(width, height);
        const Rect drawn = scene.Viewport();
        EXPECT_NEAR(drawn.x, viewport.x, 0.01f);
        EXPECT_NEAR(drawn.y, viewport.y, 0.01f);
        EXPECT_NEAR(drawn.width, viewport.width, 0.01f);
        EXPECT_NEAR(drawn.height, viewport.height, 0.01f);
        // Measured before the first turn, because only the home view has to stay clear of the top
        // bar.
        const Rect home = scene.Seen(scene.tiger.GetGameObject());
        EXPECT_GE(home.y, scene.RectAt("Canvas/Hub/TopBar").Bottom()) << Describe(home);
        // Twelve directions at four heights make 48 views on each screen.
        for (float yaw = 0; yaw < 360; yaw += 30) {
            for (const float pitch : {0.0f, 30.0f, 60.0f, 89.0f}) {
                // Orbit takes a change, not an angle, so the difference from the current angles is
                // passed. The second value is subtracted from Ry: from 20 to a pitch of 30 it is
                // -10.
                scene.camera->Orbit({yaw - scene.camera->Rx(), scene.camera->Ry() - pitch});
                const Rect seen = scene.Seen(scene.tiger.GetGameObject());
                EXPECT_TRUE(Inside(seen, drawn))
                        << "yaw " << yaw << " pitch " << pitch << ": " << Describe(seen);
            }
        }
    }
}

TEST(CameraScene, TheGroundsTextStandsInTheViewClearOfTheClicker) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TigerScene scene(width, height);
        const Rect text = scene.RectAt(YardBuilder::PROGRESS_TEXT);
        const Rect clicker = scene.RectAt(HubPaths::CLICKER_BUTTON);
        EXPECT_TRUE(Inside(text, scene.Viewport())) << Describe(text);
        // A common area of zero lets the two touch but not overlap.
        const Rect common = text.Intersect(clicker);
        EXPECT_EQ(common.width * common.height, 0.0f)
                << Describe(text) << ", " << Describe(clicker);
    }
}

// Every part of the Tiger, big or small, is framed whole once the camera has glided to it.
TEST(CameraScene, EveryPartOfTheTigerIsFramedWholeInTheView) {
    TigerScene scene;
    for (std::size_t index = 0; index < scene.tiger.Parts().size(); ++index) {
        GameObject& part = scene.Part(index);
        // The camera is not sent home in between, so it glides from one part straight to the next.
        scene.camera->SetTarget(&part);
        scene.Settle();
        const engine::Bounds bounds = testing::WorldBoundsOf(part);
        // The distance grows with the diagonal of the part's box, but small parts are held at the
        // least distance so that the camera does not come too close.
        EXPECT_FLOAT_EQ(scene.camera->Distance(),
                        std::max(glm::length(bounds.Size()) * YardBuilder::DISTANCE_FACTOR,
                                 NewCameraController::MIN_TARGET_DISTANCE))
                << part.Name();
        EXPECT_TRUE(Inside(scene.Seen(part), scene.Viewport()))
                << part.Name() << ": " << Describe(scene.Seen(part));
    }
}

TEST(CameraScene, FramingAPartKeepsTheDirectionOfViewAndTheOrbitAroundIt) {
    TigerScene scene;
    // Turned away from the home angles first, so that a glide which fell back to them would be
    // noticed.
    scene.camera->Orbit({40, 10});
    const glm::quat rotation = scene.camera->GetTransform().Rotation();
    GameObject& part = scene.Part(4);
    scene.camera->SetTarget(&part);
    scene.Settle();
    EXPECT_EQ(scene.camera->TargetObj(), &part);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; a size close to 1 means that the direction is unchanged.
    EXPECT_GT(std::abs(glm::dot(scene.camera->GetTransform().Rotation(), rotation)), 1 - 1e-5f);
    const glm::vec3 centre = testing::WorldBoundsOf(part).Center();
    EXPECT_NEAR(glm::distance(scene.camera->CurrentOrigin(), centre), 0, 1e-4f);
    // Turning the framed part's view orbits it at the same distance.
    scene.camera->Orbit({90, 0});
    EXPECT_NEAR(glm::distance(scene.camera->GetTransform().Position(), centre),
                scene.camera->Distance(), 1e-3f);
}

TEST(CameraScene, BuyingMoreOfTheFramedPartDoesNotRestartTheGlide) {
    TigerScene scene;
    GameObject& part = scene.Part(4);
    scene.camera->SetTarget(&part);
    scene.Settle();
    const glm::vec3 framed = scene.camera->GetTransform().Position();
    // The turn after settling moves the camera off the place where the glide ended. A second glide
    // to the same part would undo it.
    scene.camera->Orbit({30, 0});
    scene.camera->SetTarget(&part);
    EXPECT_FALSE(scene.camera->IsTweening());
    EXPECT_NE(scene.camera->GetTransform().Position(), framed) << "the player's turn is kept";
}

TEST(CameraScene, WithZoomingOffBuyingLeavesTheCameraWhereItIs) {
    TigerScene scene;
    scene.camera->SetViewZoomEnabled(false);
    const glm::vec3 home = scene.camera->GetTransform().Position();
    scene.camera->SetTarget(&scene.Part(4));
    // Thirty frames give a glide started by mistake time to show.
    scene.game.headless.Step(30);
    EXPECT_TRUE(scene.camera->IsInHomeView());
    EXPECT_EQ(scene.camera->GetTransform().Position(), home);
}

TEST(CameraScene, APartWithoutMeshPartsIsFramedWhereTheCameraIsAndTheButtonReturnsHome) {
    TigerScene scene;
    // An object with no renderers has no box to frame. It still becomes the target, so the camera
    // counts as away from home although it has not moved.
    GameObject& bare = scene.game.headless.Find(YardBuilder::VEHICLE_PARENT)->CreateChild("Bare");
    scene.camera->Orbit({50, 0});
    const glm::vec3 turned = scene.camera->GetTransform().Position();
    scene.camera->SetTarget(&bare);
    scene.game.headless.Step(30);
    EXPECT_FALSE(scene.camera->IsInHomeView());
    EXPECT_EQ(scene.camera->GetTransform().Position(), turned);

    // Away from home, the button's first click only starts the glide back and leaves the zoom
    // setting alone.
    ASSERT_TRUE(scene.game.automation.ClickButton(CameraPaths::VIEW_BUTTON));
    EXPECT_TRUE(scene.camera->IsInHomeView());
    EXPECT_TRUE(scene.camera->IsTweening());
    EXPECT_TRUE(scene.camera->ViewZoomEnabled()) << "the click only returned home";
}

TEST(CameraScene, APartWithEmptyBoundsIsFramedFromTheLeastDistance) {
    TigerScene scene;
    GameObject& part = scene.Part(4);
    // The renderers stay but lose their meshes, unlike the bare object above, so there is still a
    // box, of size zero. Zero times the distance factor is zero, and the least distance takes
    // over.
    for (auto* renderer : part.GetComponentsInChildren<engine::Renderer>()) {
        renderer->SetMesh(nullptr);
    }
    scene.camera->SetTarget(&part);
    scene.Settle();
    EXPECT_FLOAT_EQ(scene.camera->Distance(), NewCameraController::MIN_TARGET_DISTANCE);
    EXPECT_NEAR(
            glm::distance(scene.camera->GetTransform().Position(), scene.camera->CurrentOrigin()),
            NewCameraController::MIN_TARGET_DISTANCE, 1e-4f);
}

// The vehicle selection replaces the vehicle, parts and all; the camera must not go on framing
// what is gone.
TEST(CameraScene, ADestroyedFramedPartSendsTheCameraHome) {
    TigerScene scene;
    const glm::vec3 home = scene.camera->GetTransform().Position();
    scene.camera->SetTarget(&scene.Part(4));
    scene.Settle();
    // The parts go with the vehicle, so neither scene.tiger nor scene.Part may be used after this.
    // The frames that follow let the destruction take effect and the camera notice it.
    scene.game.headless.GetWorld().Destroy(scene.tiger.GetGameObject());
    scene.game.headless.Step(2);
    EXPECT_TRUE(scene.camera->IsInHomeView());
    EXPECT_EQ(scene.camera->TargetObj(), nullptr);
    scene.Settle();
    EXPECT_NEAR(glm::distance(scene.camera->GetTransform().Position(), home), 0, 1e-3f);
}

TEST(CameraScene, TheViewButtonSwitchesZoomingInTheHomeViewAndOtherwiseReturnsHome) {
    TigerScene scene;
    const engine::UiAutomation& ui = scene.game.automation;
    // Reads both labels of the button afresh at each call; exactly one of them should be active.
    const auto faces = [&] {
        return std::pair{ui.ReadState(CameraPaths::VIEW_ZOOM_ENABLED).active,
                         ui.ReadState(CameraPaths::VIEW_ZOOM_DISABLED).active};
    };
    EXPECT_EQ(faces(), std::pair(true, false));
    ASSERT_TRUE(scene.game.automation.ClickButton(CameraPaths::VIEW_BUTTON));
    EXPECT_FALSE(scene.camera->ViewZoomEnabled());
    EXPECT_EQ(faces(), std::pair(false, true));
    EXPECT_EQ(ui.ReadText(CameraPaths::VIEW_BUTTON), "Zoom off");
    EXPECT_FALSE(scene.camera->IsTweening()) << "home already";
    ASSERT_TRUE(scene.game.automation.ClickButton(CameraPaths::VIEW_BUTTON));
    EXPECT_TRUE(scene.camera->ViewZoomEnabled());
    EXPECT_EQ(faces(), std::pair(true, false));

    // The same button again, now with a part framed: it goes home and zooming stays on.
    scene.camera->SetTarget(&scene.Part(4));
    scene.Settle();
    ASSERT_TRUE(scene.game.automation.ClickButton(CameraPaths::VIEW_BUTTON));
    EXPECT_TRUE(scene.camera->IsInHomeView());
    EXPECT_TRUE(scene.camera->ViewZoomEnabled());
    EXPECT_EQ(faces(), std::pair(true, false));
}

// The rotate panel lies beneath the hub: a drag on the yard turns the view, one that begins on
// a button does not.
TEST(CameraScene, ADragOnTheYardTurnsTheViewAndOneOnTheHubDoesNot) {
    TigerScene scene;
    const float before = scene.camera->Rx();
    // Starts in the middle of the clicker and moves 60 pixels to the right, the same distance as
    // the drag on the yard below.
    scene.game.automation.Drag(
            scene.game.automation.CenterOf(HubPaths::CLICKER_BUTTON),
            scene.game.automation.CenterOf(HubPaths::CLICKER_BUTTON) + glm::vec2(60, 0));
    // The wait would also reveal a turn that came only in later frames.
    scene.game.headless.Step(30);
    EXPECT_FLOAT_EQ(scene.camera->Rx(), before) << "from the clicker";
    // On the 540 by 960 screen the viewport is 520 tall, so a height of 300 lies in the yard,
    // above the shop panel. Sixty pixels to the right add 60 to Rx, one for each pixel.
    scene.game.automation.Drag({270, 300}, {330, 300});
    EXPECT_FLOAT_EQ(scene.camera->Rx(), before + 60) << "from the yard";
}

}  // namespace
}  // namespace tankyard
