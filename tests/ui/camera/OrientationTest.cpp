/*
 * Checks the components that react to the shape of the screen: one tells listeners of a turn, one
 * swaps the placement of a widget, and one swaps the target and distance at which it holds the
 * camera. The tests resize the screen and step the headless world so that the components see the
 * new size, then read the result. Widget rectangles also need EnsureLayout after that step, before
 * they are read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/HeadlessWorld.h"
#include "engine/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "ui/camera/CameraBuilder.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/CameraPaths.h"
#include "ui/camera/OrbitAngles.h"
#include "ui/camera/RepositionForOrientation.h"
#include "ui/camera/ScreenUtils.h"
#include "ui/common/Widgets.h"

namespace tankyard {
namespace {

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// A world with the scene's ScreenUtils that counts the orientation changes it tells of.
class OrientationWorld {
public:
    OrientationWorld() {
        headless.LoadStartupScene("YARD", [](engine::Scene& scene) { BuildScreenUtils(scene); });
        headless.Step();
        utils = ScreenUtils::Instance(headless.GetWorld());
        // Subscribed after the first step, so the count begins from a settled start. The callback
        // holds this, so the object has to stay where it was made.
        subscription = utils->onScreenOrientationChange.Subscribe([this] { ++changes; });
    }

    // Steps several frames by default, so that a turn told again in each frame would show up as
    // extra changes.
    void Turn(int width, int height, int frames = 3) {
        headless.GetWorld().GetScreen().SetSize(width, height);
        headless.Step(frames);
    }

    engine::HeadlessWorld headless;
    ScreenUtils* utils = nullptr;
    int changes = 0;
    // Declared last and so destroyed first, while the world and the counter its callback uses
    // still exist.
    engine::Subscription subscription;
};

TEST(ScreenUtils, TellsOfEachTurnBetweenPortraitAndLandscapeOnce) {
    const struct {
        int width;
        int height;
        int changesSoFar;
    } turns[] = {
            {540, 960, 0},
            {960, 540, 1},
            {1280, 720, 1},
            // A square screen counts as portrait.
            {700, 700, 2},
            {540, 960, 2},
            {960, 540, 3},
    };
    // One world serves all rows, as the counts add up. It starts in portrait, so the first row
    // tells nothing; 1280x720 changes the size but not the orientation and stays at 1.
    OrientationWorld world;
    for (const auto& [width, height, changesSoFar] : turns) {
        world.Turn(width, height);
        EXPECT_EQ(world.changes, changesSoFar) << width << "x" << height;
    }
}

TEST(ScreenUtils, IsOnePerWorldAndASecondOneGoesWithItsObject) {
    OrientationWorld world;
    OrientationWorld otherWorld;
    EXPECT_NE(world.utils, otherWorld.utils);
    engine::GameObject& second =
            world.headless.GetWorld().GetScenes().GetSceneAt(0).CreateRoot("SecondUtils");
    // The next step destroys the whole object of the second component, not just the component, and
    // the first stays the instance of the world.
    second.AddComponent<ScreenUtils>();
    const engine::ObjectRef<engine::GameObject> secondObject = &second;
    world.headless.Step();
    EXPECT_FALSE(secondObject.IsAlive());
    EXPECT_EQ(ScreenUtils::Instance(world.headless.GetWorld()), world.utils);
    world.Turn(960, 540);
    EXPECT_EQ(world.changes, 1) << "told once, by the first";
}

TEST(ScreenUtils, LetsGoOfItsListenersWhenDestroyed) {
    OrientationWorld world;
    // After the step world.utils points to a destroyed component, so the test looks the instance
    // up anew. The subscription may outlive the ScreenUtils it came from and then reports that it
    // is no longer subscribed.
    world.headless.GetWorld().Destroy(world.utils->GetGameObject());
    world.headless.Step();
    EXPECT_EQ(ScreenUtils::Instance(world.headless.GetWorld()), nullptr);
    EXPECT_FALSE(world.subscription.IsSubscribed());
}

// A panel at the bottom of a portrait screen and at the right side of a landscape one.
TEST(RepositionForOrientation, PlacesTheWidgetForTheOrientationAndWritesOnlyChanges) {
    const Placement portrait{
            .anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 430}};
    // A size of 0 on a stretched axis means the full length of the canvas. On a screen 960 wide
    // the right edge sits at 960 - 8 = 952 and the left one at 552; at 1280 the left one is at
    // 872.
    const Placement landscape{.anchorMin = {1, 0},
                              .anchorMax = {1, 1},
                              .pivot = {1, 0.5f},
                              .position = {-8, 0},
                              .size = {400, 0}};
    engine::HeadlessWorld headless;
    engine::UiSystem ui(headless.GetWorld());
    headless.LoadStartupScene("YARD", [&](engine::Scene& scene) {
        // The component takes the landscape placement first. Both arguments have the same type, so
        // swapping them would still compile.
        Widget(BuildCanvas(scene), "Panel", portrait)
                .AddComponent<RepositionForOrientation>(landscape, portrait);
    });
    const struct {
        int width;
        int height;
        engine::Rect rect;
    } cases[] = {
            {540, 960, {0, 530, 540, 430}},
            {960, 540, {552, 0, 400, 540}},
            {1280, 720, {872, 0, 400, 720}},
            {540, 960, {0, 530, 540, 430}},
    };
    for (const auto& [width, height, rect] : cases) {
        headless.GetWorld().GetScreen().SetSize(width, height);
        headless.Step();
        ui.EnsureLayout();
        EXPECT_EQ(
                headless.Find("Canvas/Panel")->GetComponent<engine::RectTransform>()->ScreenRect(),
                rect)
                << width << "x" << height;
        // Rewriting an unchanged placement would lay out every widget again each frame.
        const std::uint64_t version = engine::RectTransform::LayoutVersion();
        // The layout version belongs to the class and not to one widget, so a rewrite of another
        // widget in these frames would show as well.
        headless.Step(3);
        EXPECT_EQ(engine::RectTransform::LayoutVersion(), version) << width << "x" << height;
    }
}

TEST(RepositionForOrientation, PlaceInLandscapeKeepsTheBuildersPortraitPlacement) {
    engine::HeadlessWorld headless;
    const Placement built{.anchorMin = {0.5f, 0},
                          .anchorMax = {0.5f, 0},
                          .pivot = {0.5f, 0},
                          .position = {0, 560},
                          .size = {200, 56}};
    RepositionForOrientation* placed = nullptr;
    headless.LoadStartupScene("YARD", [&](engine::Scene& scene) {
        placed = &PlaceInLandscape(Widget(BuildCanvas(scene), "Text", built),
                                   Pin(Anchor::BOTTOM, {-200, 40}, {200, 56}));
    });
    // Read without a step, so PlaceInLandscape has to record the portrait placement while the
    // scene is being built.
    const Placement& portrait = placed->PortraitRect();
    EXPECT_EQ(portrait.anchorMin, built.anchorMin);
    EXPECT_EQ(portrait.anchorMax, built.anchorMax);
    EXPECT_EQ(portrait.pivot, built.pivot);
    EXPECT_EQ(portrait.position, built.position);
    EXPECT_EQ(portrait.size, built.size);
}

// One turn is taken off an angle beyond 360 either way: 370 becomes 10, but 800 becomes 440 and
// clamps to 80. An angle of -350 is still within a turn, so it clamps to -20 and does not become
// 10. A NaN gives the lower limit.
TEST(CameraController, ClampAngleTakesOneTurnOffThenClamps) {
    const struct {
        float angle;
        float expected;
    } cases[] = {
            {30, 30},    {-20, -20},  {85, 80},  {-25, -20},          {370, 10},
            {-350, -20}, {-370, -10}, {800, 80}, {NOT_A_NUMBER, -20},
    };
    for (const auto& [angle, expected] : cases) {
        EXPECT_FLOAT_EQ(CameraController::ClampAngle(angle, -20, 80), expected) << angle;
    }
}

// A camera built turned 40 degrees and looking 30 down, held 5 m from a point in portrait and
// 8 m from another one in landscape.
class CameraControllerWorld {
public:
    static constexpr glm::vec3 PORTRAIT_TARGET{0, 1, 0};
    static constexpr glm::vec3 LANDSCAPE_TARGET{2, 1, 3};

    CameraControllerWorld() {
        headless.LoadStartupScene("YARD", [this](engine::Scene& scene) {
            BuildScreenUtils(scene);
            engine::GameObject& portrait = scene.CreateRoot("PortraitTarget");
            portrait.GetTransform().SetPosition(PORTRAIT_TARGET);
            engine::GameObject& landscape = scene.CreateRoot("LandscapeTarget");
            landscape.GetTransform().SetPosition(LANDSCAPE_TARGET);
            engine::GameObject& camera = scene.CreateRoot("Camera");
            camera.GetTransform().SetRotation(OrbitAngles{40, 30}.Rotation());
            controller = &camera.AddComponent<CameraController>();
            controller->SetPortraitTarget(&portrait);
            controller->SetLandscapeTarget(&landscape);
            controller->SetLandscapeDistance(8);
        });
        headless.Step();
    }

    // Where the controller must hold the camera: on the orbit of these angles, looking at the
    // target.
    void ExpectOnOrbit(const glm::vec3& target, float distance, float yaw, float pitch,
                       const char* what) const {
        const glm::quat rotation = OrbitAngles{yaw, pitch}.Rotation();
        const engine::Transform& transform = controller->GetTransform();
        EXPECT_GT(std::abs(glm::dot(transform.Rotation(), rotation)), 1.0f - 1e-5f) << what;
        EXPECT_NEAR(glm::distance(transform.Position(), target), distance, 1e-4f) << what;
        // Going forward by the distance must land on the target, which catches a camera at the
        // right distance that faces away.
        EXPECT_NEAR(glm::distance(transform.Position() + transform.Forward() * distance, target),
                    0.0f, 1e-4f)
                << what << ": looks at the target";
    }

    engine::HeadlessWorld headless;
    CameraController* controller = nullptr;
};

TEST(CameraController, HoldsTheCameraOnTheOrbitOfTheOrientationsTarget) {
    CameraControllerWorld world;
    EXPECT_FLOAT_EQ(world.controller->X(), 40);
    EXPECT_FLOAT_EQ(world.controller->Y(), 30);
    // The fixture sets no portrait distance, so 5 is the controller's own default. The angles of
    // 40 and 30 carry over both turns of the screen.
    world.ExpectOnOrbit(CameraControllerWorld::PORTRAIT_TARGET, 5, 40, 30, "portrait");
    world.headless.GetWorld().GetScreen().SetSize(960, 540);
    world.headless.Step();
    world.ExpectOnOrbit(CameraControllerWorld::LANDSCAPE_TARGET, 8, 40, 30, "landscape");
    world.headless.GetWorld().GetScreen().SetSize(540, 960);
    world.headless.Step();
    world.ExpectOnOrbit(CameraControllerWorld::PORTRAIT_TARGET, 5, 40, 30, "portrait again");
}

// A step of 1 is worth 120 degrees: 0.5 to the side turns 40 to 100, and 0.1 upward lowers 30 to
// 18. A full step up or down would give -90 or 150, which stop at the limits -20 and 80. A NaN
// step leaves both angles alone.
TEST(CameraController, TurnsBySpeedTimesTheStepWithinThePitchLimits) {
    const struct {
        glm::vec2 step;
        float x;
        float y;
    } cases[] = {
            {{0.5f, 0}, 100, 30}, {{0, 0.1f}, 40, 18},         {{0, 1}, 40, -20},
            {{0, -1}, 40, 80},    {{NOT_A_NUMBER, 0}, 40, 30},
    };
    for (const auto& [step, x, y] : cases) {
        CameraControllerWorld world;
        world.controller->UpdatePosition(step);
        EXPECT_FLOAT_EQ(world.controller->X(), x) << step.x << ", " << step.y;
        EXPECT_FLOAT_EQ(world.controller->Y(), y) << step.x << ", " << step.y;
        world.ExpectOnOrbit(CameraControllerWorld::PORTRAIT_TARGET, 5, x, y, "after the step");
    }
}

}  // namespace
}  // namespace tankyard
