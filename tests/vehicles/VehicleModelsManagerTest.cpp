/*
 * Checks how the manager builds its vehicle models from a list of icons, which part requirements
 * it reports as met, and what a vehicle reset changes. The models are made on the first call that
 * needs them and kept from then on, so stages set through one call are seen by the next. Most
 * tests set stages on the Tiger's parts through the fixture and then ask the manager for its
 * flags.
 */
#include "vehicles/VehicleModelsManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "design/GameDesign.h"

namespace tankyard {
namespace {

std::vector<VehicleIconHolder> AllIcons() {
    return {{"icons/tiger.png", VehicleType::TIGER},
            {"icons/t34.png", VehicleType::T34},
            {"icons/sherman.png", VehicleType::SHERMAN},
            {"icons/stug3.png", VehicleType::STUG3}};
}

class VehicleModelsManagerTest : public testing::Test {
protected:
    // Part ids start at 1 and the list at 0, so id 3 is found at index 2. The reference leads into
    // the manager's own model, and setting a stage on it changes what later requirement checks
    // see.
    VehiclePartModel& TigerPart(int32_t id) {
        return manager.VehicleModels()
                .At(VehicleType::TIGER)
                .parts()[static_cast<std::size_t>(id - 1)];
    }

    VehicleModelsManager manager{AllIcons()};
};

TEST_F(VehicleModelsManagerTest, ModelsAllVehiclesInSaveOrderWithOnlyTheTigerOpen) {
    struct Expected {
        VehicleType type;
        const char* icon;
        bool open;
    };
    // The icons are supplied with the Tiger first, so this order cannot have come from them.
    const Expected expected[] = {{VehicleType::T34, "icons/t34.png", false},
                                 {VehicleType::SHERMAN, "icons/sherman.png", false},
                                 {VehicleType::STUG3, "icons/stug3.png", false},
                                 {VehicleType::TIGER, "icons/tiger.png", true}};
    const VehicleModelMap& models = manager.VehicleModels();
    ASSERT_EQ(models.size(), std::size(expected));
    std::size_t index = 0;
    for (const auto& entry : models) {
        const Expected& e = expected[index++];
        EXPECT_EQ(entry.vehicleType, e.type);
        EXPECT_EQ(entry.model.icon(), e.icon);
        EXPECT_EQ(entry.model.isOpen, e.open);
        const auto& designParts = GameDesign::VEHICLES_BY_TYPE().at(e.type)->Parts();
        ASSERT_EQ(entry.model.parts().size(), designParts.size());
        for (std::size_t i = 0; i < designParts.size(); ++i) {
            // Addresses are compared because a model must refer to the shared design part itself,
            // not to an equal copy.
            EXPECT_EQ(&entry.model.parts()[i].PartGameDesign(), designParts[i]);
            EXPECT_EQ(entry.model.parts()[i].VehicleType(), e.type);
        }
    }
    // A second call has to return the same map; building a new one would lose all stages.
    EXPECT_EQ(&manager.VehicleModels(), &models);
}

TEST(VehicleModelsManager, MissingIconFailsAndMakesNoModels) {
    std::vector<VehicleIconHolder> icons = AllIcons();
    // Index 2 is the Sherman's icon.
    icons.erase(icons.begin() + 2);
    VehicleModelsManager manager(icons);
    EXPECT_THROW(manager.VehicleModels(), std::invalid_argument);

    // The failed call must leave nothing half-made behind: once the icons are complete, the same
    // manager builds all four models.
    manager.vehicleIcons = AllIcons();
    EXPECT_EQ(manager.VehicleModels().size(), 4u);
}

TEST_F(VehicleModelsManagerTest, RequirementFlagsFollowTheRequirementOrder) {
    struct Case {
        int32_t transmissionStage;
        int32_t engineStage;
        std::vector<bool> turretBaseFlags;
    };
    // Tiger part 3 needs part 1 at stage 200 and part 2 at stage 100, with one flag for each in
    // that order. The rows sit on both sides of each limit: 99 fails where 100 passes, and 199
    // fails however far part 2 has come.
    const Case cases[] = {
            {200, 99, {true, false}},
            {200, 100, {true, true}},
            {199, 1000, {false, true}},
    };
    for (const Case& c : cases) {
        TigerPart(1).SetStage(c.transmissionStage);
        TigerPart(2).SetStage(c.engineStage);
        EXPECT_EQ(manager.PartRequirementsMet(TigerPart(3)), c.turretBaseFlags)
                << c.transmissionStage << ", " << c.engineStage;
    }
    // Part 1 gets a single true flag rather than an empty list.
    EXPECT_EQ(manager.PartRequirementsMet(TigerPart(1)), std::vector<bool>{true});
}

TEST_F(VehicleModelsManagerTest, LastPartWaitsForEveryEarlierPart) {
    for (int32_t id = 1; id <= 21; ++id)
        TigerPart(id).SetStage(TigerPart(id).StagesCount());
    // One missing stage is enough to fail: id 7 is a stage short, so only the flag at index 6 is
    // false.
    TigerPart(7).SetStage(TigerPart(7).StagesCount() - 1);

    std::vector<bool> expected(21, true);
    expected[6] = false;
    EXPECT_EQ(manager.PartRequirementsMet(TigerPart(22)), expected);
}

TEST_F(VehicleModelsManagerTest, RequirementsAreCheckedWithinThePartsOwnVehicle) {
    VehicleModel& sherman = manager.VehicleModels().At(VehicleType::SHERMAN);
    sherman.parts()[0].SetStage(100);
    EXPECT_EQ(manager.PartRequirementsMet(sherman.parts()[1]), std::vector<bool>{true});
    // The Tiger's own part 1 is still at stage 0. A lookup that ignored the vehicle could take the
    // Sherman's stage 100 and answer true.
    EXPECT_EQ(manager.PartRequirementsMet(TigerPart(2)), std::vector<bool>{false});
}

TEST_F(VehicleModelsManagerTest, ResetVehiclesClosesAllButTheTigerAndKeepsParts) {
    for (auto& entry : manager.VehicleModels())
        entry.model.isOpen = true;
    TigerPart(1).SetStage(300);
    manager.ResetVehicles();
    for (const auto& entry : manager.VehicleModels()) {
        EXPECT_EQ(entry.model.isOpen, entry.vehicleType == VehicleType::TIGER)
                << VehicleTypeName(entry.vehicleType);
    }
    // Resetting vehicles changes which are open and leaves building progress alone.
    EXPECT_EQ(TigerPart(1).Stage(), 300);
}

TEST(VehicleModelsManager, ResetVehiclesBeforeFirstUseMakesTheModels) {
    VehicleModelsManager manager(AllIcons());
    // Nothing has asked for the models yet, so the reset has to build them itself.
    manager.ResetVehicles();
    EXPECT_TRUE(manager.VehicleModels().At(VehicleType::TIGER).isOpen);
    EXPECT_FALSE(manager.VehicleModels().At(VehicleType::T34).isOpen);
}

}  // namespace
}  // namespace tankyard
