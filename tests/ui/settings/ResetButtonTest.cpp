/*
 * Checks what confirming a progress reset throws away and what it keeps, and that nothing is lost
 * without the confirmation. The fixture gives a game scene progress of several kinds, and the
 * tests then go through the settings window by its buttons: open it, tap reset, then confirm or
 * cancel. The outcome is read from the same controllers that the fixture filled.
 */
#include "ui/settings/ResetButton.h"

#include <gtest/gtest.h>

#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "economy/PrestigeManager.h"
#include "economy/ProductionBoostController.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "ui/settings/SettingsPaths.h"

namespace tankyard {
namespace {

using testing::GameSceneWorld;

class ResetButtonTest : public ::testing::Test {
protected:
    ResetButtonTest() : game(Filled(store), backup) {
        // Every part gets both a stage and an upgrade level, so a reset that missed a vehicle, a
        // part or one of the two values would show up in the test's loop.
        for (auto& entry : game.vehicles->VehicleModels()) {
            for (VehiclePartModel& part : entry.model.parts()) {
                part.SetStage(1);
                part.SetUpgradeLevel(1);
            }
        }
        // From here on, the opened vehicle, crystals, inventory count, prestige multiplier and
        // prestige count must survive a reset; the added cash and the clicker production must not.
        game.vehicles->VehicleModels().At(VehicleType::SHERMAN).isOpen = true;
        game.money->AddMoney(BigNumber(123'456));
        game.money->SetClickerProduction(BigNumber(800));
        Crystals().SetCrystals(42);
        game.boosts->InventoryBoosts()[2].SetCount(3);
        game.boosts->SetBoost(ProductionBoostController::PRESTIGE_BOOST_ID,
                              Decimal::FromCoefficient(106, 2), std::nullopt, std::nullopt);
        PrestigeManager::Instance(game.headless.GetWorld()).prestigeTimes = 2;
    }

    CrystalsController& Crystals() {
        return *game.headless.FindObjectOfType<CrystalsController>();
    }
    bool IsShown(std::string_view path) const { return game.automation.ReadState(path).active; }

    // The scene is built from store and backup, so both must be declared before it.
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    GameSceneWorld game;

private:
    static engine::PreferenceStore& Filled(engine::PreferenceStore& store) {
        store.Set("TUTORIAL_STEP", "4");
        return store;
    }
};

TEST_F(ResetButtonTest, ConfirmingResetsThePartsAndTheCashAndKeepsEverythingElse) {
    ASSERT_TRUE(game.automation.ClickButton(SettingsPaths::OPEN_BUTTON));
    ASSERT_TRUE(game.automation.ClickButton(SettingsPaths::RESET_BUTTON));
    ASSERT_TRUE(game.automation.ClickButton(SettingsPaths::RESET_CONFIRM_BUTTON));

    for (const auto& entry : game.vehicles->VehicleModels()) {
        for (const VehiclePartModel& part : entry.model.parts()) {
            EXPECT_EQ(part.Stage(), 0) << part.Name();
            EXPECT_EQ(part.UpgradeLevel(), 0) << part.Name();
        }
    }
    // The starting cash is 8000, so the 123456 added by the fixture is gone. Clicker production
    // likewise falls from 800 back to 100.
    EXPECT_EQ(game.money->UserMoney(), BigNumber(8000));
    EXPECT_EQ(game.money->ClickerProduction(), BigNumber(100));
    EXPECT_EQ(Crystals().Crystals(), 42);
    EXPECT_EQ(game.boosts->InventoryBoosts()[2].Count(), 3);
    EXPECT_EQ(PrestigeManager::Instance(game.headless.GetWorld()).GetCurrentPrestige(),
              Decimal::FromCoefficient(106, 2));
    EXPECT_EQ(PrestigeManager::Instance(game.headless.GetWorld()).prestigeTimes, 2);
    EXPECT_TRUE(game.vehicles->VehicleModels().At(VehicleType::SHERMAN).isOpen);
    EXPECT_FALSE(IsShown(SettingsPaths::RESET_CONFIRMATION));
}

// The reset sits two deliberate taps away: opening the confirmation and cancelling it, or tapping
// twice where the "Reset progress" button is, throws nothing away.
TEST_F(ResetButtonTest, NeitherCancelNorASecondTapOnTheSameSpotResets) {
    ASSERT_TRUE(game.automation.ClickButton(SettingsPaths::OPEN_BUTTON));
    ASSERT_TRUE(game.automation.ClickButton(SettingsPaths::RESET_BUTTON));
    ASSERT_TRUE(IsShown(SettingsPaths::RESET_CONFIRMATION));
    ASSERT_TRUE(game.automation.ClickButton(SettingsPaths::RESET_CANCEL_BUTTON));
    EXPECT_FALSE(IsShown(SettingsPaths::RESET_CONFIRMATION));

    // Opens the confirmation again after the cancel, so that the next tap lands while it is
    // showing.
    ASSERT_TRUE(game.automation.ClickButton(SettingsPaths::RESET_BUTTON));
    // The result isn't asserted, as this tap needn't reach the reset button: whatever it meets at
    // that spot must not confirm the reset. If the confirm button were moved there, a double tap
    // would wipe the progress and the checks below would fail.
    game.automation.Click(SettingsPaths::RESET_BUTTON);
    EXPECT_EQ(game.money->UserMoney(), BigNumber(8000 + 123'456));
    EXPECT_EQ(game.vehicles->VehicleModels().At(VehicleType::TIGER).parts()[0].Stage(), 1);
}

}  // namespace
}  // namespace tankyard
