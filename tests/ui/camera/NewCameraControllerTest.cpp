/*
 * Drives a NewCameraController through its public calls and checks the angles, pose, viewport and
 * logged refusals that follow. The tests on orbiting, gliding, the viewport and replacement start
 * from a CameraWorld, whose constructor steps once and waits out any glide, so the camera is at
 * rest in its home view. Orbiting moves the camera at once, a glide advances as the headless world
 * steps, and a viewport change needs a layout pass between two steps. The last two tests build
 * bare scenes of their own to see what a half-configured controller does when it starts.
 */
#include "ui/camera/NewCameraController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "CameraWorld.h"
#include "engine/Camera.h"
#include "engine/ObjectRef.h"
#include "engine/ViewportRect.h"
#include "support/ErrorLog.h"
#include "ui/camera/OrbitAngles.h"

namespace tankyard {
namespace {

using testing::CameraWorld;

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-3f)
            << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// A quaternion and its negative stand for the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so this limit lets the
// two differ by about half a degree.
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

// Orbit adds the horizontal step to the yaw and takes the vertical one from the elevation, which
// stays within 0 and 89. From an elevation of 20, a step of 15 gives 5, and a further 40 would
// give -35, so it stops at 0. The yaw keeps its sign when it wraps: 30 - 400 = -370 becomes -10,
// not 350.
TEST(NewCameraControllerOrbit, TurnsByTheStepWithinTheElevationLimitsAndWrapsTheYaw) {
    // The small yard's home view is turned 30 degrees and looks 20 degrees down.
    const struct {
        const char* name;
        std::vector<glm::vec2> steps;
        float rx;
        // A step with a NaN or infinite part is dropped whole: (NaN, 5) leaves the elevation at 20
        // as well as the yaw at 30.
        float ry;
    } cases[] = {
            {"30 to the right", {{30, 0}}, 60, 20},
            {"upward lowers the view", {{0, 15}}, 30, 5},
            {"upward stops level", {{0, 15}, {0, 40}}, 30, 0},
            {"downward raises it up to nearly straight down", {{0, -100}}, 30, 89},
            {"past a full turn to the right", {{320, 0}, {20, 0}}, 10, 20},
            {"past a full turn to the left", {{-400, 0}}, -10, 20},
            {"a step of many turns", {{3600 * 100 + 10, 0}}, 40, 20},
            {"a NaN step", {{NOT_A_NUMBER, 5}}, 30, 20},
            {"an infinite step", {{0, -INFINITE}}, 30, 20},
    };
    for (const auto& [name, steps, rx, ry] : cases) {
        CameraWorld yard;
        for (const glm::vec2 step : steps) {
            yard.camera->Orbit(step);
        }
        EXPECT_FLOAT_EQ(yard.camera->Rx(), rx) << name;
        EXPECT_FLOAT_EQ(yard.camera->Ry(), ry) << name;
        // The camera stays on its orbit, looking at the centre.
        const glm::quat expected = OrbitAngles{rx, ry}.Rotation();
        EXPECT_TRUE(SameRotation(yard.camera->GetTransform().Rotation(), expected)) << name;
        // The forward axis is -Z, so going back from the centre along the turned axis gives the
        // place of the camera. No frame is stepped before this check, so Orbit has to move the
        // transform itself.
        ExpectNear(yard.CameraPosition(),
                   CameraWorld::HOME - expected * glm::vec3(0, 0, -1) * CameraWorld::HOME_DISTANCE,
                   name);
    }
}

TEST(NewCameraControllerOrbit, IsIgnoredDuringAGlide) {
    CameraWorld yard;
    yard.camera->SetHomeView(true);
    yard.camera->Orbit({45, 10});
    EXPECT_FLOAT_EQ(yard.camera->Rx(), 30);
    EXPECT_FLOAT_EQ(yard.camera->Ry(), 20);
    yard.SettleGlide();
    // The same step counts once the glide has ended: 30 + 45 = 75. Had the ignored one been saved
    // up, the yaw would be 120.
    yard.camera->Orbit({45, 10});
    EXPECT_FLOAT_EQ(yard.camera->Rx(), 75);
}

// The small yard's glide is linear and takes a second; frames of an eighth of a second add up
// exactly.
TEST(NewCameraControllerGlide, CoversTheWayAlongTheCurveInTheTweenDuration) {
    constexpr double FRAME_SECONDS = 0.125;
    const glm::vec3 from = CameraWorld::HOME;
    const glm::vec3 to(4, 2, -6);
    const glm::vec3 toPosition = to + glm::vec3(0, 0, 5);
    const auto linear = [](NewCameraController&) {
    };
    const struct {
        const char* name;
        std::function<void(NewCameraController&)> setUp;
        int frames;
        float shareOfTheWay;
        // Arriving and ending are separate frames. After eight frames the share is 1 but the glide
        // still counts as under way, and the ninth ends it. A duration of 0 likewise arrives in
        // its first frame without ending there.
        bool stillGliding;
    } cases[] = {
            {"linear, halfway", linear, 4, 0.5f, true},
            {"linear, at the end", linear, 8, 1, true},
            {"linear, ended the frame after", linear, 9, 1, false},
            {"eased, a quarter of the time",
             [](NewCameraController& camera) {
                 // At a quarter of the time the eased share is 3t^2 - 2t^3 = 0.1875 - 0.03125 =
                 // 0.15625, short of the linear 0.25.
                 camera.SetInterpolationCurve(engine::Curve::EaseInOut());
             },
             2, 0.15625f, true},
            {"twice as long, halfway",
             [](NewCameraController& camera) { camera.SetTweenDuration(2); }, 8, 0.5f, true},
            {"no duration jumps at once",
             [](NewCameraController& camera) { camera.SetTweenDuration(0); }, 1, 1, true},
    };
    for (const auto& [name, setUp, frames, share, stillGliding] : cases) {
        CameraWorld yard;
        setUp(*yard.camera);
        const glm::vec3 startPosition = yard.CameraPosition();
        yard.camera->TweenCoords(to, toPosition, yard.camera->GetTransform().Rotation());
        yard.headless.Step(frames, FRAME_SECONDS);
        // The centre and the camera position are each mixed in a straight line by the same share.
        // The target rotation is the current one, so no turn adds to the movement.
        ExpectNear(yard.camera->CurrentOrigin(), glm::mix(from, to, share), name);
        ExpectNear(yard.CameraPosition(), glm::mix(startPosition, toPosition, share), name);
        EXPECT_EQ(yard.camera->IsTweening(), stillGliding) << name;
    }
}

TEST(NewCameraControllerGlide, RefusesANonFinitePoseAndStaysPut) {
    CameraWorld yard;
    const glm::vec3 before = yard.CameraPosition();
    const glm::quat rotation = yard.camera->GetTransform().Rotation();
    ExpectErrorLog("refused a glide to a non-finite pose");
    // One call spoils the centre and the other the position, so the controller has to check both.
    yard.camera->TweenCoords({NOT_A_NUMBER, 0, 0}, {0, 0, 0}, rotation);
    yard.camera->TweenCoords({0, 0, 0}, {0, INFINITE, 0}, rotation);
    EXPECT_FALSE(yard.camera->IsTweening());
    yard.headless.Step(5);
    ExpectNear(yard.CameraPosition(), before, "after refused glides");
}

TEST(NewCameraControllerHome, GoesHomeOnlyWhenForcedOrAPartIsFramed) {
    CameraWorld yard;
    yard.camera->SetHomeView(false);
    EXPECT_FALSE(yard.camera->IsTweening()) << "already home";
    yard.camera->SetHomeView(true);
    EXPECT_TRUE(yard.camera->IsTweening());
}

TEST(NewCameraControllerHome, ResetTurnsBackToTheBuiltRotationAndGlidesHome) {
    CameraWorld yard;
    yard.camera->Orbit({100, -40});
    // Orbiting brings the angles to 130 and 60. The reset puts Rx and Ry back at once, while the
    // transform is compared after the glide has settled.
    yard.camera->ResetToDefaultPosition();
    EXPECT_FLOAT_EQ(yard.camera->Rx(), 30);
    EXPECT_FLOAT_EQ(yard.camera->Ry(), 20);
    EXPECT_TRUE(yard.camera->IsTweening());
    yard.SettleGlide();
    const glm::quat built = OrbitAngles{30, 20}.Rotation();
    EXPECT_TRUE(SameRotation(yard.camera->GetTransform().Rotation(), built));
    ExpectNear(yard.CameraPosition(),
               CameraWorld::HOME - built * glm::vec3(0, 0, -1) * CameraWorld::HOME_DISTANCE,
               "home");
}

void ExpectViewport(const engine::ViewportRect& actual, const engine::ViewportRect& expected,
                    const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << name;
    EXPECT_NEAR(actual.width, expected.width, 1e-6f) << name;
    EXPECT_NEAR(actual.height, expected.height, 1e-6f) << name;
}

engine::RectTransform& RectAt(CameraWorld& yard, std::string_view path) {
    return *yard.headless.Find(path)->GetComponent<engine::RectTransform>();
}

// Lays the widgets out as the desktop does before it draws, then lets the camera read them.
void LayOutAndStep(CameraWorld& yard) {
    // The first step lets the build panel take its placement for the current screen size; without
    // it EnsureLayout would lay out the old one.
    yard.headless.Step();
    yard.ui.EnsureLayout();
    yard.headless.Step();
}

TEST(NewCameraControllerViewport, DrawsBesideTheBuildPanelAndNeverGetsABrokenSize) {
    const auto nothing = [](CameraWorld&) {
    };
    const auto shrinkCanvasBy = [](float pixels) {
        return [pixels](CameraWorld& yard) {
            // The canvas loses height while the panel keeps its 430 pixels: taking 700 off 960
            // leaves 260, less than the panel needs, and taking 960 leaves 0.
            RectAt(yard, "Canvas").SetSizeDelta({0, -pixels});
        };
    };
    const auto minimise = [](CameraWorld& yard) {
        yard.headless.GetWorld().GetScreen().SetSize(0, 0);
    };
    // Viewports are shares of the screen measured from the bottom left. The panel covers the
    // lowest 430 of 960 pixels, so the view starts there and gets the other 530. In landscape the
    // panel takes 400 of 960 on the right, which leaves 560.
    const engine::ViewportRect abovePanel{0, 430.0f / 960, 1, 530.0f / 960};
    const struct {
        const char* name;
        int width;
        int height;
        std::function<void(CameraWorld&)> change;
        engine::ViewportRect expected;
    } cases[] = {
            {"portrait: above the panel", 540, 960, nothing, abovePanel},
            {"landscape: left of the panel", 960, 540, nothing, {0, 0, 560.0f / 960, 1}},
            {"a panel taller than the screen leaves nothing",
             540,
             960,
             shrinkCanvasBy(700),
             {0, 1, 1, 0}},
            {"a minimised window, one pixel in size", 540, 960, minimise, {0, 1, 1, 0}},
            {"a screen of no height keeps the last viewport", 540, 960, shrinkCanvasBy(960),
             abovePanel},
    };
    for (const auto& [name, width, height, change, expected] : cases) {
        CameraWorld yard(width, height);
        // Gives the camera a good viewport before the change, because the case of no height
        // expects exactly that one to be kept.
        LayOutAndStep(yard);
        change(yard);
        LayOutAndStep(yard);
        const engine::ViewportRect& viewport =
                yard.camera->GetComponent<engine::Camera>()->Viewport();
        ExpectViewport(viewport, expected, name);
    }
}

TEST(NewCameraControllerViewport, FollowsTheScreenTurningBothWays) {
    CameraWorld yard;
    const auto& camera = *yard.camera->GetComponent<engine::Camera>();
    LayOutAndStep(yard);
    yard.headless.GetWorld().GetScreen().SetSize(960, 540);
    LayOutAndStep(yard);
    ExpectViewport(camera.Viewport(), {0, 0, 560.0f / 960, 1}, "turned to landscape");
    yard.headless.GetWorld().GetScreen().SetSize(540, 960);
    LayOutAndStep(yard);
    ExpectViewport(camera.Viewport(), {0, 430.0f / 960, 1, 530.0f / 960}, "turned back");
}

TEST(NewCameraControllerSingleton, IsTheNewestControllerOfItsOwnWorld) {
    CameraWorld yard;
    CameraWorld otherYard;
    EXPECT_NE(yard.camera, otherYard.camera);
    EXPECT_EQ(NewCameraController::Singleton(otherYard.headless.GetWorld()), otherYard.camera);

    // Can still be asked whether the controller is alive after it is destroyed. The raw pointer
    // yard.camera must not be followed once the next step has run.
    const engine::ObjectRef<NewCameraController> older = yard.camera;
    engine::GameObject& newCamera =
            yard.headless.GetWorld().GetScenes().GetSceneAt(0).CreateRoot("NewerCamera");
    newCamera.AddComponent<engine::Camera>();
    auto& newer = newCamera.AddComponent<NewCameraController>();
    newer.SetScreen(&RectAt(yard, "Canvas"));
    newer.SetBuildPanel(&RectAt(yard, "Canvas/ShopPanel"));
    // The newer controller takes over as soon as it is added, a step before the older one is gone.
    EXPECT_EQ(NewCameraController::Singleton(yard.headless.GetWorld()), &newer);
    yard.headless.Step();
    EXPECT_FALSE(older.IsAlive()) << "the older controller is destroyed";
    EXPECT_EQ(NewCameraController::Singleton(otherYard.headless.GetWorld()), otherYard.camera);

    yard.headless.GetWorld().Destroy(newCamera);
    yard.headless.Step();
    EXPECT_EQ(NewCameraController::Singleton(yard.headless.GetWorld()), nullptr);
}

TEST(NewCameraControllerSettings, RefusesValuesItCannotWorkWithAndKeepsTheOldOnes) {
    CameraWorld yard;
    NewCameraController& camera = *yard.camera;
    // Copies all four values into a tuple, so the comparison also catches a setter that changes a
    // setting other than its own.
    const auto settings = [&] {
        return std::tuple(camera.TweenDuration(), camera.DefaultOrbitDistance(),
                          camera.DistanceFactor(), camera.DefaultOrigin());
    };
    const auto before = settings();
    const struct {
        const char* logged;
        std::function<void()> set;
    } cases[] = {
            {"refused tweenDuration -1",
             [&] {
                 // A negative duration is refused while 0 is allowed, since the glide test relies
                 // on 0 to jump at once.
                 camera.SetTweenDuration(-1);
             }},
            {"refused tweenDuration nan",
             [&] {
                 camera.SetTweenDuration(NOT_A_NUMBER);
             }},
            {"refused defaultOrbitDistance 0",
             [&] {
                 camera.SetDefaultOrbitDistance(0);
             }},
            {"refused defaultOrbitDistance inf",
             [&] {
                 camera.SetDefaultOrbitDistance(INFINITE);
             }},
            {"refused distanceFactor -2",
             [&] {
                 camera.SetDistanceFactor(-2);
             }},
            {"refused a non-finite defaultOrigin",
             [&] {
                 camera.SetDefaultOrigin({0, NOT_A_NUMBER, 0});
             }},
    };
    for (const auto& [logged, set] : cases) {
        ExpectErrorLog(logged);
        set();
        EXPECT_EQ(settings(), before) << logged;
    }
}

// A scene builder sets the camera up before its object is in a world, with no log at hand.
TEST(NewCameraControllerSettings, ARefusalInTheSceneBuilderIsLoggedWhenTheCameraAwakes) {
    engine::HeadlessWorld headless;
    headless.LoadStartupScene("YARD", [](engine::Scene& scene) {
        engine::GameObject& canvas = BuildCanvas(scene);
        engine::GameObject& camera = scene.CreateRoot("Camera");
        camera.AddComponent<engine::Camera>();
        auto& controller = camera.AddComponent<NewCameraController>();
        controller.SetScreen(canvas.GetComponent<engine::RectTransform>());
        // The canvas serves as build panel too, because the controller stops without one and this
        // test is about the duration.
        controller.SetBuildPanel(canvas.GetComponent<engine::RectTransform>());
        controller.SetTweenDuration(NOT_A_NUMBER);
    });
    ExpectErrorLog("NewCameraController :: refused tweenDuration nan; kept 0.5");
    headless.Step();
    EXPECT_FLOAT_EQ(NewCameraController::Singleton(headless.GetWorld())->TweenDuration(), 0.5f);
}

// The viewport needs the canvas and the build panel; a scene that forgets one is a mistake of
// whoever composes it, and says how to fix it.
TEST(NewCameraControllerWiring, ACameraWithoutItsBuildPanelStopsNamingTheFix) {
    const auto loadCameraAlone = [](engine::HeadlessWorld& world) {
        world.LoadStartupScene("CameraAlone", [](engine::Scene& scene) {
            engine::GameObject& camera = scene.CreateRoot("Camera");
            camera.AddComponent<engine::Camera>();
            camera.AddComponent<NewCameraController>().SetScreen(
                    BuildCanvas(scene).GetComponent<engine::RectTransform>());
        });
        world.Step();
    };
#ifdef NDEBUG
    // With NDEBUG the error is logged and the program goes on, so the log can be checked in this
    // process.
    engine::HeadlessWorld world;
    loadCameraAlone(world);
    ExpectErrorLog("is missing the build panel: set Canvas/ShopPanel with SetBuildPanel");
#else
    // Without NDEBUG the program stops. EXPECT_DEATH runs the block in a child process and matches
    // what it writes to stderr, so the world has to be made inside the block.
    EXPECT_DEATH(
            {
                engine::HeadlessWorld world;
                loadCameraAlone(world);
            },
            "is missing the build panel: set Canvas/ShopPanel with SetBuildPanel");
#endif
}

}  // namespace
}  // namespace tankyard
