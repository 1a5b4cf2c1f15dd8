#include "scenes/GameScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "numbers/MathUtils.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehiclePart.h"

namespace tankyard {
namespace {

using testing::GameSceneWorld;

// The Tiger's content as the hub sees it: its 22 parts, without meshes.
void ShowTiger(engine::World& world) {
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
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
};

TEST_F(GameSceneTest, LoadsTheSaveBeforeAnythingStartsThenTicksAndSavesEveryFrame) {
    store.Set("MONEY", "5000");
    store.Set("CRYSTALS", "3");
    GameSceneWorld game(store, backup);
    EXPECT_EQ(game.Read(GameScene::CASH_TEXT), "5K")
            << "the hub shows the saved balance from its first frame";
    EXPECT_EQ(game.Read(GameScene::CRYSTALS_TEXT), "3");
    EXPECT_EQ(game.Read(GameScene::PRODUCTION_TEXT), "1 / sec");
    EXPECT_EQ(game.Read(GameScene::PROGRESS_TEXT), "0%");

    game.headless.StepSeconds(1.0);
    game.headless.Step();
    EXPECT_EQ(game.money->UserMoney(), BigNumber(5001));
    EXPECT_EQ(store.FlushedValues().at("MONEY"), "5001");
    EXPECT_EQ(game.Read(GameScene::CASH_TEXT), "5K");
}

TEST_F(GameSceneTest, ClickerButtonPaysTheClickerProductionPerTap) {
    GameSceneWorld game(store, backup);
    EXPECT_EQ(game.Read(GameScene::CLICKER_BUTTON), "$100");
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_TRUE(game.automation.ClickButton(GameScene::CLICKER_BUTTON));
    }
    EXPECT_EQ(game.money->UserMoney(), BigNumber(8300));
    EXPECT_EQ(game.Read(GameScene::CASH_TEXT), "8.3K");

    game.money->SetClickerProduction(1500);
    game.headless.Step();
    EXPECT_EQ(game.Read(GameScene::CLICKER_BUTTON), "$1.5K");
    game.automation.ClickButton(GameScene::CLICKER_BUTTON);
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
    EXPECT_EQ(game.Read(GameScene::PROGRESS_TEXT), "0%") << "no vehicle is shown yet";

    ShowTiger(game.headless.GetWorld());
    ProductionBoostController::Instance().SetBoost(1, 2, std::nullopt, std::nullopt);
    game.headless.Step();
    EXPECT_EQ(game.Read(GameScene::PROGRESS_TEXT), "52%");
    EXPECT_EQ(game.Read(GameScene::PRODUCTION_TEXT),
              MathUtils::PrefixBigNumber(game.money->CalculateBaseProduction() * 2) + " / sec");
}

TEST_F(GameSceneTest, SettingsWindowSwitchesMusicAndSoundAndTheSwitchesSurviveARestart) {
    {
        GameSceneWorld game(store, backup);
        EXPECT_FALSE(game.automation.Find(GameScene::SETTINGS_WINDOW).ActiveSelf());
        EXPECT_TRUE(game.automation.ClickButton(GameScene::SETTINGS_BUTTON));
        EXPECT_TRUE(game.automation.Find(GameScene::SETTINGS_WINDOW).ActiveSelf());
        game.headless.Step();

        EXPECT_TRUE(game.automation.ClickToggle(GameScene::MUSIC_TOGGLE));
        game.headless.Step();
        EXPECT_FALSE(game.audio->IsMusicOn());
        EXPECT_TRUE(game.audio->IsSoundOn());
        EXPECT_EQ(game.Read(std::string(GameScene::MUSIC_TOGGLE) + "/Off"), "Off");
        EXPECT_FALSE(
                game.automation.Find(std::string(GameScene::MUSIC_TOGGLE) + "/On").ActiveSelf());
        EXPECT_EQ(store.FlushedValues().at("AUDIO_SETTINGS"), "False;True");

        EXPECT_TRUE(game.automation.ClickButton(GameScene::SETTINGS_CLOSE_BUTTON));
        EXPECT_FALSE(game.automation.Find(GameScene::SETTINGS_WINDOW).ActiveSelf());
    }
    GameSceneWorld restarted(store, backup);
    EXPECT_FALSE(restarted.audio->IsMusicOn());
    restarted.automation.ClickButton(GameScene::SETTINGS_BUTTON);
    restarted.headless.Step();
    EXPECT_TRUE(
            restarted.automation.Find(std::string(GameScene::MUSIC_TOGGLE) + "/Off").ActiveSelf());
    EXPECT_TRUE(
            restarted.automation.Find(std::string(GameScene::SOUND_TOGGLE) + "/On").ActiveSelf());
}

TEST_F(GameSceneTest, CrystalPacksBoughtInTheStoreAreReported) {
    GameSceneWorld game(store, backup);
    game.headless.FindObjectOfType<CrystalsController>()->BuyCrystals(50);
    ASSERT_EQ(game.attribution.Events().size(), 1u);
    EXPECT_EQ(game.attribution.Events()[0].name, "buy_crystals_50");
    EXPECT_EQ(game.Read(GameScene::CRYSTALS_TEXT), "60");
}

// Every hub widget lies on the screen and none covers another, upright and turned.
TEST_F(GameSceneTest, HubFitsBothOrientations) {
    const std::vector<std::string_view> widgets = {
            GameScene::CASH_TEXT,       GameScene::CRYSTALS_TEXT,  GameScene::PROGRESS_TEXT,
            GameScene::PRODUCTION_TEXT, GameScene::CLICKER_BUTTON, GameScene::SETTINGS_BUTTON,
    };
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GameSceneWorld game(store, backup, width, height);
        game.ui.EnsureLayout();
        const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        std::vector<engine::Rect> rects;
        for (const std::string_view path : widgets) {
            const engine::Rect rect =
                    game.automation.FindWidget<engine::RectTransform>(path).ScreenRect();
            EXPECT_GT(rect.width * rect.height, 0.0f) << path;
            EXPECT_EQ(rect.Intersect(screen), rect) << path;
            for (const engine::Rect& other : rects) {
                const engine::Rect overlap = rect.Intersect(other);
                EXPECT_TRUE(overlap.width == 0 || overlap.height == 0) << path;
            }
            rects.push_back(rect);
        }
    }
}

}  // namespace
}  // namespace tankyard
