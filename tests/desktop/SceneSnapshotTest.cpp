/*
 * Captures a 3D scene before and after a change and checks how much of the frame the two snapshots
 * say must be redrawn. The fixture builds the yard and puts a partly built vehicle in it, and a
 * table pairs each change with the extent of redrawing it should cause. One loop runs the table in
 * order on the same scene, so changes add up from case to case. Between cases a second of game
 * time passes, so that the glow of one purchase doesn't leak into the next comparison.
 */
#include "desktop/SceneSnapshot.h"

#include "content/ContentPackageLoader.h"
#include "engine/Camera.h"
#include "engine/HeadlessWorld.h"
#include "engine/Light.h"
#include "vehicles/GroundGraphics.h"
#include "vehicles/MaterialVehiclePart.h"
#include "vehicles/ProgressController.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleModelsManager.h"
#include "vehicles/VehicleTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace tankyard {
namespace {

constexpr glm::ivec2 SIZE{540, 960};

// The Tiger with its top hull under construction and its wheels finished, in a yard with a
// camera, a light and the ground's progress ring.
// The cases change it through these members, so they are public.
class SceneSnapshotTest : public ::testing::Test {
public:
    SceneSnapshotTest() {
        headless.RegisterScene("GAME", [](engine::Scene& scene) {
            engine::GameObject& manager = scene.CreateRoot("GameManager");
            std::vector<VehicleIconHolder> icons;
            for (const VehicleType type :
                 {VehicleType::T34, VehicleType::TIGER, VehicleType::SHERMAN, VehicleType::STUG3}) {
                icons.push_back({"icon", type});
            }
            manager.AddComponent<ProgressController>().SetVehicleModelsManager(
                    &manager.AddComponent<VehicleModelsManager>(std::move(icons)));
            engine::GameObject& camera = scene.CreateRoot("Camera");
            camera.GetTransform().SetPosition({10, 8, 14});
            // From (10, 8, 14) along (-10, -7, -14) the view passes through (0, 1, 0), just above
            // the origin.
            camera.GetTransform().SetRotation(
                    glm::quatLookAt(glm::normalize(glm::vec3(-10, -7, -14)), glm::vec3(0, 1, 0)));
            camera.AddComponent<engine::Camera>();
            engine::GameObject& sun = scene.CreateRoot("Sun");
            sun.GetTransform().SetRotation(glm::angleAxis(-0.9F, glm::vec3(1, 0, 0)));
            sun.AddComponent<engine::Light>();
            engine::GameObject& ground = scene.CreateRoot("Ground");
            ground.AddComponent<GroundGraphics>().SetProgressCircle(
                    &GroundGraphics::CreateProgressCircle(ground, 4.0F));
        });
        headless.LoadScene("GAME");
        // Reads the content built into the binary directory, so TIGER.glb must exist there before
        // the test runs.
        const ContentPackage package = ContentPackageLoader::Load(ContentPackageLoader::ReadFile(
                std::filesystem::path(TANKYARD_BINARY_DIR) / "content" / "TIGER.glb"));
        tiger = headless.GetWorld().Instantiate<Vehicle>(VehicleTemplate::FromPackage(package));
        TopHull().SetStage(300);
        Part(18).SetStage(Part(18).StagesCount());
        // Lets the glow started by the stage changes die away; the first cases expect nothing to
        // redraw.
        headless.StepSeconds(1.0);
    }

    // Part ids count from 1 and the list from 0, so Part(18) reads index 17. An id of 0 would wrap
    // to a huge index.
    VehiclePart& Part(int32_t id) const {
        return *tiger->Parts()[static_cast<std::size_t>(id - 1)];
    }
    // The cast to a reference throws std::bad_cast if part 21 is of another kind.
    MaterialVehiclePart& TopHull() const { return dynamic_cast<MaterialVehiclePart&>(Part(21)); }
    SceneSnapshot Capture() { return SceneSnapshot::Capture(headless.GetWorld(), SIZE); }

    engine::HeadlessWorld headless;
    // Points at a vehicle living in the world, so a case that replaces the vehicle must set this
    // anew.
    Vehicle* tiger = nullptr;
};

// From no region, through a non-empty one under half the frame and one under a hundredth of it, to
// the whole frame.
enum class Redrawn { Nothing, WherePartsChanged, AlongTheRingsArc, Everything };

// Declared ahead of its definition because the cases below call it.
void FillRing(SceneSnapshotTest& test, float amount);

// Later cases inherit what earlier ones did: the hull is finished only after the purchase cases
// have used its unfinished stages, and once hidden it stays hidden until the vehicle is replaced.
TEST_F(SceneSnapshotTest, AFrameIsDrawnAnewExactlyWhereItsSceneDrawsDifferently) {
    using Change = std::function<void(SceneSnapshotTest&)>;
    struct Case {
        const char* change;
        Change apply;
        Redrawn redrawn;
        // Brings the scene to the state the change starts from.
        Change prepare = [](SceneSnapshotTest&) {
        };
    };
    const Case cases[] = {
            {"nothing", [](SceneSnapshotTest&) {}, Redrawn::Nothing},
            {"frames pass with the glow out", [](SceneSnapshotTest& t) { t.headless.Step(5); },
             Redrawn::Nothing},
            {"the materials replaced by copies that look the same",
             [](SceneSnapshotTest& t) {
                 // Snapshots must compare what materials look like, not which objects they are.
                 t.TopHull().SetCurrentMaterials(t.TopHull().CurrentMaterials());
             },
             Redrawn::Nothing},
            {"a property no shader reads",
             [](SceneSnapshotTest& t) {
                 t.TopHull().CurrentMaterials()[0]->SetFloat("_Unused", 3);
             },
             Redrawn::Nothing},
            {"a purchase: the part dissolves further and glows",
             [](SceneSnapshotTest& t) {
                 // Takes the hull from stage 300 to 400. The single step that follows leaves the
                 // glow still burning when the second snapshot is taken.
                 t.TopHull().SetStage(t.TopHull().Stage() + 100);
                 t.headless.Step();
             },
             Redrawn::WherePartsChanged},
            {"the glow of a purchase fading", [](SceneSnapshotTest& t) { t.headless.Step(); },
             Redrawn::WherePartsChanged,
             [](SceneSnapshotTest& t) {
                 // Lights the glow before the first snapshot, so the change itself is only one
                 // more frame of fading and not the new stage.
                 t.TopHull().SetStage(t.TopHull().Stage() + 1);
                 t.headless.Step();
             }},
            {"the progress ring filling by a purchase",
             [](SceneSnapshotTest& t) { FillRing(t, 0.301F); }, Redrawn::AlongTheRingsArc,
             [](SceneSnapshotTest& t) {
                 // Going from 0.3 to 0.301 adds a thousandth of the circle, an arc of 0.36
                 // degrees, which is why so small a region is expected.
                 FillRing(t, 0.3F);
             }},
            {"the progress ring full", [](SceneSnapshotTest& t) { FillRing(t, 1.0F); },
             Redrawn::WherePartsChanged},
            {"a part finished: a painted surface and a darker shadow",
             [](SceneSnapshotTest& t) { t.TopHull().SetStage(t.TopHull().StagesCount()); },
             Redrawn::Everything},
            {"a part hidden",
             [](SceneSnapshotTest& t) { t.TopHull().GetGameObject().SetActive(false); },
             Redrawn::Everything},
            {"the camera turned",
             [](SceneSnapshotTest& t) {
                 // Only the position changes, with z going from 14 to 15, yet every pixel may show
                 // something else.
                 t.headless.Find("Camera")->GetTransform().SetPosition({10, 8, 15});
             },
             Redrawn::Everything},
            {"the light turned",
             [](SceneSnapshotTest& t) {
                 t.headless.Find("Sun")->GetTransform().SetRotation(
                         glm::angleAxis(-1.1F, glm::vec3(1, 0, 0)));
             },
             Redrawn::Everything},
            {"the vehicle replaced",
             [](SceneSnapshotTest& t) {
                 t.headless.GetWorld().Destroy(t.tiger->GetGameObject());
                 // Storing the new vehicle keeps Part and TopHull working on the one now in the
                 // world.
                 t.tiger = t.headless.GetWorld().Instantiate<Vehicle>(t.tiger->Template());
                 t.headless.Step();
             },
             Redrawn::Everything},
    };
    for (const Case& c : cases) {
        // Runs before the first snapshot, so whatever it alters isn't counted as part of the
        // change.
        c.prepare(*this);
        const SceneSnapshot before = Capture();
        c.apply(*this);
        const SceneSnapshot after = Capture();
        const auto region = before.ChangedRegion(after);
        switch (c.redrawn) {
            case Redrawn::Nothing:
                EXPECT_FALSE(region.has_value()) << c.change;
                // Having no region isn't enough here; the snapshots must also compare equal.
                EXPECT_EQ(before, after) << c.change;
                break;
            case Redrawn::WherePartsChanged:
                // An assertion rather than an expectation, since the next lines read the region; a
                // failure ends the test and skips the remaining cases.
                ASSERT_TRUE(region.has_value()) << c.change;
                EXPECT_FALSE(region->IsEmpty()) << c.change;
                EXPECT_LT(region->width * region->height, SIZE.x * SIZE.y / 2) << c.change;
                break;
            case Redrawn::AlongTheRingsArc:
                ASSERT_TRUE(region.has_value()) << c.change;
                // The limit is 540 * 960 / 100 = 5184 pixels, so a region around the whole ring
                // would be likely to fail.
                EXPECT_LT(region->width * region->height, SIZE.x * SIZE.y / 100) << c.change;
                break;
            case Redrawn::Everything:
                EXPECT_EQ(region, after.Everything()) << c.change;
                break;
        }
        // The purchase case ends with the hull glowing; without this pause the following cases
        // would start from a glow still fading.
        headless.StepSeconds(1.0);
    }
}

// The ground's ring is driven by the hub's progress every frame; the cases set it directly, so
// the ground component is switched off.
void FillRing(SceneSnapshotTest& test, float amount) {
    engine::GameObject& ground = *test.headless.Find("Ground");
    // Nothing switches it on again, so the ring keeps its last amount through the remaining cases,
    // 1.0 once the full-ring case has run.
    ground.GetComponent<GroundGraphics>()->SetEnabled(false);
    ground.Find("ProgressCircle")
            ->GetComponent<engine::Renderer>()
            ->Materials()[0]
            ->SetFloat(GroundGraphics::FILL_AMOUNT_PROPERTY, amount);
}

}  // namespace
}  // namespace tankyard
