/*
 * Runs the game scene in a headless world over an in-memory store, then checks it through the
 * hub's texts and buttons, the controllers and the flushed save. A test that needs saved values
 * puts them in the fixture's store before it constructs GameSceneWorld, because the constructor
 * loads the scene. After changing something through a controller, tests step a frame before
 * reading the text that shows it. A second world on the same store plays the part of a restart.
 */
#include "scenes/GameScene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "numbers/MathUtils.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "ui/hub/HubPaths.h"
#include "ui/settings/SettingsPaths.h"
#include "vehicles/ProgressController.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehiclePart.h"

namespace tankyard {
namespace {

using testing::GameSceneWorld;

// The Tiger's content as the hub sees it: its 22 parts, without meshes.
void ShowTiger(engine::World& world) {
    // The pointers gathered in parts refer to components on root's own children, so the parts have
    // to be created on the same root that the template returns. Vehicle receives them in the order
    // of their ids, 1 to 22.
    world.Instantiate(engine::ObjectTemplate([] {
        auto root = std::make_unique<engine::GameObject>("Tiger");
        std::vector<VehiclePart*> parts;
        for (int32_t id = 1; id <= 22; ++id) {
            parts.push_back(&root->CreateChild("Part " + std::to_string(id))
                                     .AddComponent<VehiclePart>(id, VehicleType::TIGER));
        }
        root->AddComponent<Vehicle>(std::move(parts));
        return root;
    }));
}

class GameSceneTest : public ::testing::Test {
protected:
    // As fixture members these outlive the worlds a test builds, and two worlds in one test can
    // share a save. GoogleTest makes a new fixture for each test, so nothing carries over between
    // tests.
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
};

TEST_F(GameSceneTest, LoadsTheSaveBeforeAnythingStartsThenTicksAndSavesEveryFrame) {
    store.Set("MONEY", "5000");
    store.Set("CRYSTALS", "3");
    GameSceneWorld game(store, backup);
    EXPECT_EQ(game.Read(HubPaths::CASH_TEXT), "5K")
            << "the hub shows the saved balance from its first frame";
    EXPECT_EQ(game.Read(HubPaths::CRYSTALS_TEXT), "3");
    EXPECT_EQ(game.Read(HubPaths::PRODUCTION_TEXT), "1 / sec");
    EXPECT_EQ(game.Read(HubPaths::PROGRESS_TEXT), "0%");

    game.headless.StepSeconds(1.0);
    game.headless.Step();
    // One second at 1 per second turns 5000 into 5001, and the extra frame adds no further whole
    // unit. The hub still reads 5K, so only the balance and the save can show the change.
    EXPECT_EQ(game.money->UserMoney(), BigNumber(5001));
    // FlushedValues holds what was flushed, so this fails if the frame merely set the value in the
    // store.
    EXPECT_EQ(store.FlushedValues().at("MONEY"), "5001");
    EXPECT_EQ(game.Read(HubPaths::CASH_TEXT), "5K");
}

TEST_F(GameSceneTest, ClickerButtonPaysTheClickerProductionPerTap) {
    GameSceneWorld game(store, backup);
    EXPECT_EQ(game.Read(HubPaths::CLICKER_BUTTON), "$100");
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_TRUE(game.automation.ClickButton(HubPaths::CLICKER_BUTTON));
    }
    // The balance before the taps was 8000, and three taps at 100 each make 8300.
    EXPECT_EQ(game.money->UserMoney(), BigNumber(8300));
    EXPECT_EQ(game.Read(HubPaths::CASH_TEXT), "8.3K");

    game.money->SetClickerProduction(1500);
    game.headless.Step();
    EXPECT_EQ(game.Read(HubPaths::CLICKER_BUTTON), "$1.5K");
    game.automation.ClickButton(HubPaths::CLICKER_BUTTON);
    // The tap pays the new rate at once: 8300 + 1500 = 9800.
    EXPECT_EQ(game.money->UserMoney(), BigNumber(9800));
}

TEST_F(GameSceneTest, HubShowsProductionAndTheShownVehiclesProgress) {
    GameSceneWorld game(store, backup);
    VehicleModel& tiger = game.vehicles->VehicleModels().At(VehicleType::TIGER);
    for (VehiclePartModel& part : tiger.parts()) {
        part.SetStage(part.StagesCount() / 2);
    }
    tiger.parts()[0].SetStage(tiger.parts()[0].StagesCount());
    game.headless.Step();
    // The models alone are not enough: their stages are already set here, yet progress stays at 0%
    // until a Vehicle stands in the world.
    EXPECT_EQ(game.Read(HubPaths::PROGRESS_TEXT), "0%") << "no vehicle is shown yet";

    ShowTiger(game.headless.GetWorld());
    game.boosts->SetBoost(1, 2, std::nullopt, std::nullopt);
    game.headless.Step();
    // Taking a half-built part as 0.5, the 21 half-built parts and the finished one give (21 × 0.5
    // + 1) / 22 = 0.5227, shown as 52%.
    EXPECT_EQ(game.Read(HubPaths::PROGRESS_TEXT), "52%");
    // The expected text goes through MathUtils as well, so this line checks the doubling by the
    // boost and not the number format.
    EXPECT_EQ(game.Read(HubPaths::PRODUCTION_TEXT),
              MathUtils::PrefixBigNumber(game.money->CalculateBaseProduction() * 2) + " / sec");
}

TEST_F(GameSceneTest, SettingsWindowSwitchesMusicAndSoundAndTheSwitchesSurviveARestart) {
    {
        GameSceneWorld game(store, backup);
        EXPECT_FALSE(game.automation.Find(SettingsPaths::WINDOW).ActiveSelf());
        EXPECT_TRUE(game.automation.ClickButton(SettingsPaths::OPEN_BUTTON));
        EXPECT_TRUE(game.automation.Find(SettingsPaths::WINDOW).ActiveSelf());
        game.headless.Step();

        EXPECT_TRUE(game.automation.ClickToggle(SettingsPaths::MUSIC_TOGGLE));
        game.headless.Step();
        EXPECT_FALSE(game.audio->IsMusicOn());
        EXPECT_TRUE(game.audio->IsSoundOn());
        EXPECT_EQ(game.Read(SettingsPaths::MUSIC_OFF), "Off");
        EXPECT_FALSE(game.automation.Find(SettingsPaths::MUSIC_ON).ActiveSelf());
        // Music comes first and sound second, as the two switches checked above show.
        EXPECT_EQ(store.FlushedValues().at("AUDIO_SETTINGS"), "False;True");

        EXPECT_TRUE(game.automation.ClickButton(SettingsPaths::CLOSE_BUTTON));
        EXPECT_FALSE(game.automation.Find(SettingsPaths::WINDOW).ActiveSelf());
    }
    // The first world has ended with its block, so the music setting can reach this one only
    // through the save.
    GameSceneWorld restarted(store, backup);
    EXPECT_FALSE(restarted.audio->IsMusicOn());
    restarted.automation.ClickButton(SettingsPaths::OPEN_BUTTON);
    restarted.headless.Step();
    EXPECT_TRUE(restarted.automation.Find(SettingsPaths::MUSIC_OFF).ActiveSelf());
    EXPECT_TRUE(restarted.automation.Find(SettingsPaths::SOUND_ON).ActiveSelf());
}

TEST_F(GameSceneTest, CrystalPacksBoughtInTheStoreAreReported) {
    GameSceneWorld game(store, backup);
    game.headless.FindObjectOfType<CrystalsController>()->BuyCrystals(50);
    ASSERT_EQ(game.attribution.Events().size(), 1u);
    EXPECT_EQ(game.attribution.Events()[0].name, "buy_crystals_50");
    // A new game holds 10 crystals, so buying 50 shows 60.
    EXPECT_EQ(game.Read(HubPaths::CRYSTALS_TEXT), "60");
}

}  // namespace
}  // namespace tankyard
