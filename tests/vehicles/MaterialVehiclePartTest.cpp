/*
 * Checks which material a vehicle part shows at each stage, how its purchase glow flares and
 * fades, and that replaced material copies are released. The fixture spawns a single part in a
 * headless vehicle scene; tests then set stages on it, step frames and read the first material it
 * currently shows. The last tests stand apart from the fixture: one runs thousands of purchases on
 * a whole Tiger, the other checks the constructor's refusal.
 */
#include "vehicles/MaterialVehiclePart.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "VehicleSceneWorld.h"
#include "engine/Renderer.h"

namespace tankyard {
namespace {

constexpr float MIN_DISSOLVE = 0.1f;
constexpr float MAX_DISSOLVE = 0.9f;

// Only a construction material is given the progress and glow floats. The others are made without
// them, and reading the dissolve value from those is expected to give 0.
std::shared_ptr<engine::Material> MakeMaterial(const std::string& shader, bool construction) {
    auto material = std::make_shared<engine::Material>(shader, shader);
    if (construction) {
        material->SetFloat("_Progress", 0.0f);
        material->SetFloat("_GlowStrength", 0.0f);
    }
    return material;
}

// Tiger part 1, the Transmission (1000 stages), drawn by a one-triangle renderer with the
// material sets blueprint, dissolve and painted, or only the first two.
class MaterialVehiclePartTest : public ::testing::Test {
protected:
    // Spawns the part from a template and steps one frame, so it has started by the time the
    // caller gets it. The source sets stay in the fixture, where a test can compare them with what
    // the part shows; each call replaces them.
    MaterialVehiclePart& ShowPart(std::size_t setCount = 3) {
        sets = {{{MakeMaterial("blueprint", false)}},
                {{MakeMaterial("dissolve", true)}},
                {{MakeMaterial("painted", false)}}};
        sets.resize(setCount);
        engine::GameObject& object =
                world.headless.GetWorld().Instantiate(engine::ObjectTemplate([this] {
                    auto object = std::make_unique<engine::GameObject>("Transmission");
                    object->AddComponent<engine::Renderer>().SetMesh(std::make_shared<engine::Mesh>(
                            std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                            std::vector<glm::vec3>{}, std::vector<std::uint32_t>{0, 1, 2}));
                    object->AddComponent<MaterialVehiclePart>(1, VehicleType::TIGER, sets,
                                                              MIN_DISSOLVE, MAX_DISSOLVE);
                    return object;
                }));
        world.headless.Step();
        return *object.GetComponent<MaterialVehiclePart>();
    }

    static const engine::Material& Shown(const MaterialVehiclePart& part) {
        return *part.CurrentMaterials().at(0);
    }

    static float Glow(const MaterialVehiclePart& part) {
        return Shown(part).GetFloat(MaterialVehiclePart::DISSOLVE_GLOW_PROPERTY_ID);
    }

    VehicleSceneWorld world;
    std::vector<MaterialsContainer> sets;
};

TEST_F(MaterialVehiclePartTest, ShowsTheMaterialSetOfItsStage) {
    struct Case {
        int32_t stage;
        std::size_t sets;
        const char* shader;
        float dissolve;
    };
    // The dissolve value runs from the minimum to the maximum with the share of stages built:
    // stage 500 of 1000 gives 0.1 + 0.8 * 0.5 = 0.5. A finished part without a painted set keeps
    // the dissolve material, with its value at 0.
    const Case cases[] = {
            {0, 3, "blueprint", 0.0f},
            {1, 3, "dissolve", MIN_DISSOLVE + (MAX_DISSOLVE - MIN_DISSOLVE) * 0.001f},
            {500, 3, "dissolve", 0.5f},
            {999, 3, "dissolve", MIN_DISSOLVE + (MAX_DISSOLVE - MIN_DISSOLVE) * 0.999f},
            {1000, 3, "painted", 0.0f},
            {1500, 3, "painted", 0.0f},
            {1000, 2, "dissolve", 0.0f},
    };
    for (const Case& c : cases) {
        const std::string label =
                "stage " + std::to_string(c.stage) + " with " + std::to_string(c.sets) + " sets";
        MaterialVehiclePart& part = ShowPart(c.sets);
        part.SetStage(c.stage);
        const engine::Material& shown = Shown(part);
        EXPECT_EQ(shown.ShaderName(), c.shader) << label;
        EXPECT_NEAR(shown.GetFloat(MaterialVehiclePart::DISSOLVE_PROPERTY_ID), c.dissolve, 1e-6f)
                << label;
        EXPECT_NE(part.CurrentMaterials()[0], sets.back().materials[0]) << label << ": a copy";
        EXPECT_EQ(sets[1].materials[0]->GetFloat(MaterialVehiclePart::DISSOLVE_PROPERTY_ID), 0.0f)
                << label << ": the shared source is never changed";
        // Each case spawns its own part, so the old one is destroyed and a frame stepped before
        // the next.
        world.headless.GetWorld().Destroy(part.GetGameObject());
        world.headless.Step();
    }
}

TEST_F(MaterialVehiclePartTest, ShowsTheSavedStageFromItsFirstFrame) {
    // The stage goes into the model before the part exists, so the part has to pick it up when it
    // starts, without a call to its own SetStage.
    world.TigerModel().parts()[0].SetStage(40);
    const MaterialVehiclePart& part = ShowPart();
    EXPECT_EQ(Shown(part).ShaderName(), "dissolve");
    EXPECT_EQ(Glow(part), 1.0f) << "a part that starts under construction glows once";
}

TEST_F(MaterialVehiclePartTest, EachPurchaseFlaresAGlowThatFadesWithinAQuarterSecond) {
    MaterialVehiclePart& part = ShowPart();
    world.headless.StepSeconds(0.5);
    part.SetStage(1);
    world.headless.Step();
    EXPECT_EQ(Glow(part), 1.0f);
    // Six frames later the glow must lie strictly between its ends, which shows that it fades over
    // several frames and is not simply switched off.
    world.headless.Step(6);
    EXPECT_GT(Glow(part), 0.0f);
    EXPECT_LT(Glow(part), 1.0f);
    world.headless.StepSeconds(MaterialVehiclePart::FADE_DURATION);
    EXPECT_EQ(Glow(part), 0.0f);
    world.headless.StepSeconds(1.0);
    EXPECT_EQ(Glow(part), 0.0f) << "and stays out";

    part.SetStage(2);
    world.headless.Step();
    EXPECT_EQ(Glow(part), 1.0f) << "the next purchase flares it again";
}

TEST_F(MaterialVehiclePartTest, FinishingOrResettingDoesNotRestartTheGlow) {
    // With two sets a finished part still shows the dissolve material, so a glow restarted by the
    // last purchase would be visible in it.
    MaterialVehiclePart& part = ShowPart(2);
    part.SetStage(999);
    // The flare from stage 999 has to die out first, or the glow read after finishing could be
    // left over from it.
    world.headless.StepSeconds(0.5);
    part.SetStage(1000);
    world.headless.Step();
    EXPECT_EQ(Glow(part), 0.0f) << "finished";
    part.ResetProgress();
    world.headless.Step();
    EXPECT_EQ(Shown(part).ShaderName(), "blueprint");
}

TEST_F(MaterialVehiclePartTest, GlowNeverGoesBelowZeroAfterALongFrame) {
    MaterialVehiclePart& part = ShowPart();
    part.SetStage(5);
    world.headless.Step();
    // One frame of 0.3 seconds carries the fade past its end in a single step; the glow must stop
    // at exactly 0.
    world.headless.Step(1, 0.3);
    world.headless.Step();
    EXPECT_EQ(Glow(part), 0.0f);
}

// Every purchase installs new material copies; the ones they replace must go, or a long idle
// run grows without end. Every copy ever installed is watched, and only those on a renderer
// may still be alive.
TEST(MaterialVehiclePart, TenThousandPurchasesLeaveOnlyTheShownMaterialsAlive) {
    VehicleSceneWorld world;
    const Vehicle& tiger = world.ShowTiger();
    const auto renderers = tiger.GetGameObject().GetComponentsInChildren<engine::Renderer>();
    // Held weakly, each copy's control block outlives it, so two copies never compare alike.
    std::set<std::weak_ptr<engine::Material>, std::owner_less<>> installed;
    for (int purchase = 0; purchase < 10000; ++purchase) {
        // Purchases go round the 22 parts in turn, so 10000 of them give each part 454 or 455.
        VehiclePart& part = *tiger.Parts()[static_cast<std::size_t>(purchase) % 22];
        // The stage returns to 0 instead of reaching the count: with 1000 stages, 999 is followed
        // by 0.
        part.SetStage(part.Stage() + 1 < part.StagesCount() ? part.Stage() + 1 : 0);
        // Frames pass only at every 50th purchase, so copies that are replaced several times
        // between two frames have to be released too.
        if (purchase % 50 == 0) {
            world.headless.Step();
        }
        for (const engine::Renderer* renderer : renderers) {
            for (const auto& material : renderer->SharedMaterials()) {
                installed.insert(material);
            }
        }
    }
    // This counts material slots, while the count below is of distinct living copies. They agree
    // only if no slot shares its copy with another and nothing else keeps a replaced copy alive.
    std::size_t shown = 0;
    for (const engine::Renderer* renderer : renderers) {
        shown += renderer->SharedMaterials().size();
    }
    std::size_t alive = 0;
    for (const auto& material : installed) {
        alive += material.expired() ? 0 : 1;
    }
    EXPECT_EQ(alive, shown);
    // Without this, the test would also pass if purchases never installed new copies.
    EXPECT_GT(installed.size(), 10000U);
}

TEST(MaterialVehiclePart, NeedsTwoMaterialSets) {
    // Too few sets are refused in the constructor itself, before the part belongs to any object.
    EXPECT_THROW(MaterialVehiclePart(1, VehicleType::TIGER, {{}}, 0.0f, 1.0f),
                 std::invalid_argument);
}

}  // namespace
}  // namespace tankyard
