#include "vehicles/ProgressController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/HeadlessWorld.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {
namespace {

// The models manager and the progress controller in one loaded scene.
class ProgressControllerTest : public ::testing::Test {
protected:
    ProgressControllerTest() {
        headless.RegisterScene("MODELS", [](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateRoot("Models");
            std::vector<VehicleIconHolder> icons;
            for (const VehicleType type :
                 {VehicleType::T34, VehicleType::TIGER, VehicleType::SHERMAN, VehicleType::STUG3}) {
                icons.push_back({"icon", type});
            }
            auto& manager = object.AddComponent<VehicleModelsManager>(std::move(icons));
            object.AddComponent<ProgressController>().SetVehicleModelsManager(&manager);
        });
        headless.LoadScene("MODELS");
        manager = VehicleModelsManager::Instance(headless.GetWorld());
        progress = headless.FindObjectOfType<ProgressController>();
    }

    VehicleModel& Tiger() { return manager->VehicleModels().At(VehicleType::TIGER); }

    engine::HeadlessWorld headless;
    VehicleModelsManager* manager = nullptr;
    ProgressController* progress = nullptr;
};

TEST_F(ProgressControllerTest, ProgressIsTheMeanOverTheShownVehiclesParts) {
    ASSERT_NE(manager, nullptr) << "the manager is found among the loaded scenes";
    for (VehiclePartModel& part : Tiger().parts()) {
        part.SetStage(part.StagesCount() / 2);
    }
    Tiger().parts()[0].SetStage(Tiger().parts()[0].StagesCount());
    EXPECT_EQ(progress->Progress(), 0.0f) << "nothing is shown yet";

    progress->SetShownVehicle(&Tiger());
    EXPECT_NEAR(progress->Progress(), (21 * 0.5f + 1.0f) / 22.0f, 1e-6f);
}

TEST_F(ProgressControllerTest, ResetProgressResetsEveryPartOfEveryVehicle) {
    for (auto& entry : manager->VehicleModels()) {
        entry.model.isOpen = true;
        for (VehiclePartModel& part : entry.model.parts()) {
            part.SetStage(3);
            part.SetUpgradeLevel(2);
        }
    }
    progress->ResetProgress();
    int partsReset = 0;
    for (const auto& entry : manager->VehicleModels()) {
        EXPECT_TRUE(entry.model.isOpen) << "opening a vehicle is not progress";
        for (const VehiclePartModel& part : entry.model.parts()) {
            EXPECT_EQ(part.Stage(), 0);
            EXPECT_EQ(part.UpgradeLevel(), 0);
            EXPECT_EQ(part.Progress(), 0.0f);
            ++partsReset;
        }
    }
    EXPECT_EQ(partsReset, 88);
}

}  // namespace
}  // namespace tankyard
