/*
 * Checks that overall build progress reaches the ground's text and circle, that a reset clears
 * every vehicle's parts, and that the shown vehicle is found while vehicles are replaced or
 * hidden. The fixture puts a ground object into the vehicle scene; tests change part stages, step
 * a frame and read the text and the circle's fill. The reset and search tests look at the models
 * and the scene directly, in part without stepping a frame.
 */
#include "vehicles/ProgressController.h"

#include <gtest/gtest.h>

#include <string>

#include "VehicleSceneWorld.h"
#include "engine/ui/Text.h"
#include "vehicles/GroundGraphics.h"
#include "vehicles/MaterialVehiclePart.h"

namespace tankyard {
namespace {

// The Tiger shown over the ground's progress text and circle.
class ProgressControllerTest : public ::testing::Test {
protected:
    // The text and the circle belong to the ground object in the world; the fixture and the
    // graphics component only point to them. Both are handed over before any frame is stepped.
    ProgressControllerTest() {
        engine::GameObject& ground = headless().GetWorld().Instantiate(engine::ObjectTemplate(
                [] { return std::make_unique<engine::GameObject>("Ground"); }));
        auto& graphics = ground.AddComponent<GroundGraphics>();
        text = &ground.CreateChild("ProgressText").AddComponent<engine::Text>();
        circle = &GroundGraphics::CreateProgressCircle(ground, 4.0f);
        graphics.SetProgressText(text);
        graphics.SetProgressCircle(circle);
    }

    engine::HeadlessWorld& headless() { return world.headless; }

    float CircleFill() const {
        return circle->SharedMaterials()[0]->GetFloat(GroundGraphics::FILL_AMOUNT_PROPERTY);
    }

    VehicleSceneWorld world;
    engine::Text* text = nullptr;
    engine::Renderer* circle = nullptr;
};

TEST_F(ProgressControllerTest, GroundShowsTheMeanProgressOfTheShownVehicleTruncated) {
    // A frame without any vehicle must still give a text.
    headless().Step();
    EXPECT_EQ(text->GetText(), "0%") << "nothing is shown yet";
    world.ShowTiger();

    struct Case {
        const char* state;
        double shareOfEveryStage;
        bool firstPartFinished;
        const char* shown;
        float fill;
    };
    // The fill is the mean over 22 parts: (21 * 0.5 + 1) / 22 = 0.5227, shown as 52%. Truncating
    // keeps 0.999 at 99%, so 100% appears only when everything is finished.
    const Case cases[] = {
            {"nothing built", 0.0, false, "0%", 0.0f},
            {"21 parts half built, one finished", 0.5, true, "52%", (21 * 0.5f + 1.0f) / 22.0f},
            {"every part at 0.999", 0.999, false, "99%", 0.999f},
            {"every part finished", 1.0, false, "100%", 1.0f},
    };
    for (const Case& c : cases) {
        for (VehiclePartModel& part : world.TigerModel().parts()) {
            part.SetStage(static_cast<int32_t>(part.StagesCount() * c.shareOfEveryStage));
        }
        if (c.firstPartFinished) {
            world.TigerModel().parts()[0].SetStage(world.TigerModel().parts()[0].StagesCount());
        }
        headless().Step();
        EXPECT_EQ(text->GetText(), c.shown) << c.state;
        EXPECT_NEAR(CircleFill(), c.fill, 1e-4f) << c.state;
        // The comparison is exact because the circle must hold the controller's own value, not one
        // worked out again with other rounding.
        EXPECT_EQ(CircleFill(), world.progress->Progress()) << c.state;
    }
}

TEST_F(ProgressControllerTest, ResetPutsEveryModelBackAndRedrawsTheShownVehicleUnbuilt) {
    Vehicle& tiger = world.ShowTiger();
    // Progress is given to the models of all vehicles, not just the shown one, so that a reset
    // limited to the Tiger would be noticed.
    for (auto& entry : world.manager->VehicleModels()) {
        entry.model.isOpen = true;
        for (VehiclePartModel& part : entry.model.parts()) {
            part.SetUpgradeLevel(2);
        }
    }
    for (VehiclePart* part : tiger.Parts()) {
        // Even ids are finished and odd ones stand at stage 3, so the redraw has to start from
        // both finished and half-built looks.
        part->SetStage(part->Id() % 2 == 0 ? part->StagesCount() : 3);
    }

    world.progress->ResetProgress();

    int partsReset = 0;
    for (const auto& entry : world.manager->VehicleModels()) {
        EXPECT_TRUE(entry.model.isOpen) << "opening a vehicle is not progress";
        for (const VehiclePartModel& part : entry.model.parts()) {
            EXPECT_EQ(part.Stage(), 0);
            EXPECT_EQ(part.UpgradeLevel(), 0);
            EXPECT_EQ(part.Progress(), 0.0f);
            ++partsReset;
        }
    }
    // The count proves that the loops above really visited the parts; over an empty map their
    // checks would pass unseen.
    EXPECT_EQ(partsReset, 88);
    // No frame has been stepped since the reset, so the blueprint look must be in place as soon as
    // ResetProgress returns.
    const auto materialParts = tiger.GetGameObject().GetComponentsInChildren<MaterialVehiclePart>();
    ASSERT_EQ(materialParts.size(), 49U) << "every part and sub-part of the Tiger";
    for (const MaterialVehiclePart* part : materialParts) {
        for (const auto& material : part->CurrentMaterials()) {
            EXPECT_EQ(material->ShaderName(), "blueprint") << part->GetGameObject().Name();
        }
    }
}

// The search and the controller's remembered vehicle agree at every step of a replacement.
TEST_F(ProgressControllerTest, FindsWhicheverVehicleIsInTheSceneNow) {
    const auto shown = [this] {
        const Vehicle* found = ProgressController::Vehicle(headless().GetWorld());
        EXPECT_EQ(world.progress->ShownVehicle(), found);
        return found;
    };
    EXPECT_EQ(shown(), nullptr);
    Vehicle& first = world.ShowTiger();
    EXPECT_EQ(shown(), &first);

    // The replacement is created before the next frame, so the search has to pass over a vehicle
    // already marked for destruction.
    headless().GetWorld().Destroy(first.GetGameObject());
    Vehicle& second = *headless().GetWorld().Instantiate<Vehicle>(first.Template());
    EXPECT_EQ(shown(), &second) << "the vehicle on its way out no longer counts";
    headless().Step();
    EXPECT_EQ(shown(), &second);

    second.GetGameObject().SetActive(false);
    EXPECT_EQ(shown(), nullptr) << "a hidden vehicle is not shown";
}

}  // namespace
}  // namespace tankyard
