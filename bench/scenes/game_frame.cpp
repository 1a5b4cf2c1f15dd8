// One frame of the GAME scene at an endgame state: every vehicle open, every part built to a mix
// of stages and upgrade levels, four boosts running and a balance far beyond machine numbers.
// Each frame ticks the hub texts, rebuilds all saved values and flushes them to a real SQLite
// save in the system's temporary directory (set TMPDIR to measure another disk). The frame with
// the widgets' layout, as a windowed run does it, is measured separately, and so is the frame
// with the Tiger listed in the build shop, every row in maximum mode working out what the
// balance pays for.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "content/ContentPackageLoader.h"
#include "economy/MoneyController.h"
#include "economy/PrestigeManager.h"
#include "economy/ProductionBoostController.h"
#include "engine/HeadlessWorld.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/UiSystem.h"
#include "persistence/FileSaveBackup.h"
#include "scenes/GameScene.h"
#include "scenes/YardBuilder.h"
#include "support/LoadStartupScene.h"
#include "support/TemporaryFolder.h"
#include "ui/buildshop/UIBuildShop.h"
#include "vehicles/VehicleModelsManager.h"
#include "vehicles/VehicleTemplate.h"

namespace tankyard {
namespace {

enum class BuildShop { Empty, TigerInMaxMode };

// The game scene on a fresh save, brought to the endgame state.
class EndgameGame {
public:
    explicit EndgameGame(BuildShop shop = BuildShop::Empty)
        : store_(scratch_.Path() / "prefs.sqlite3"),
          backup_(store_.File()),
          ui_(headless_.GetWorld()) {
        testing::LoadStartupScene(headless_);
        GameScene::Register(headless_.GetWorld(), {store_, backup_});
        headless_.LoadScene(GameScene::NAME);
        ReachTheEndgame();
        if (shop == BuildShop::TigerInMaxMode) {
            ListTheTigerInMaxMode();
        }
        headless_.Step();
    }

    void Frame() { headless_.Step(); }
    void FrameWithLayout() {
        headless_.Step();
        ui_.EnsureLayout();
    }

private:
    void ReachTheEndgame() {
        int index = 0;
        for (auto& entry : headless_.FindObjectOfType<VehicleModelsManager>()->VehicleModels()) {
            entry.model.isOpen = true;
            for (VehiclePartModel& part : entry.model.parts()) {
                part.SetStage(part.StagesCount() - (index % 3) * 7);
                part.SetUpgradeLevel(index % (VehiclePartModel::MAX_UPGRADE_LEVEL + 1));
                ++index;
            }
        }
        MoneyController& money = *headless_.FindObjectOfType<MoneyController>();
        money.SetUserMoney(BigNumber::Parse("123456789012345678901234567890123456789.25"));
        money.SetClickerProduction(BigNumber::Parse("987654321098765"));

        const engine::World& world = headless_.GetWorld();
        ProductionBoostController& boosts = ProductionBoostController::Instance(world);
        boosts.SetBoost(ProductionBoostController::PRESTIGE_BOOST_ID, Decimal::Parse("3.5"),
                        std::nullopt, std::nullopt);
        // Long enough to stay in force for every frame the benchmark runs.
        const Timestamp until = boosts.Now() + std::chrono::hours(24 * 365);
        for (const InventoryBoost& boost : boosts.InventoryBoosts()) {
            boosts.SetBoost(boost.BoostId(), boost.BoostMultiplier(), boost.BoostDuration(), until);
        }
        PrestigeManager::Instance(world).prestigeTimes = 12;
    }

    void ListTheTigerInMaxMode() {
        const engine::ObjectTemplate tiger = VehicleTemplate::FromPackage(
                ContentPackageLoader::Load(ContentPackageLoader::ReadFile(TANKYARD_TIGER_PACKAGE)));
        engine::World& world = headless_.GetWorld();
        auto* vehicle =
                world.Instantiate<Vehicle>(tiger, world.FindObject(YardBuilder::VEHICLE_PARENT));
        UIBuildShop& shop = *headless_.FindObjectOfType<UIBuildShop>();
        shop.SetVehicle(*vehicle);
        while (shop.CurrentBuyAmount() != 0) {
            shop.OnChangeAmountButtonClick();
        }
    }

    TemporaryFolder scratch_;
    engine::SqlitePreferenceStore store_;
    FileSaveBackup backup_;
    engine::HeadlessWorld headless_;
    engine::UiSystem ui_;
};

void GameSceneFrameAtEndgame(benchmark::State& state) {
    EndgameGame game;
    for (auto _ : state) {
        game.Frame();
    }
}

void GameSceneFrameAtEndgameWithLayout(benchmark::State& state) {
    EndgameGame game;
    for (auto _ : state) {
        game.FrameWithLayout();
    }
}

void GameSceneFrameAtEndgameWithTheBuildShopInMaxMode(benchmark::State& state) {
    EndgameGame game(BuildShop::TigerInMaxMode);
    for (auto _ : state) {
        game.Frame();
    }
}

BENCHMARK(GameSceneFrameAtEndgame)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
BENCHMARK(GameSceneFrameAtEndgameWithTheBuildShopInMaxMode)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
BENCHMARK(GameSceneFrameAtEndgameWithLayout)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tankyard

BENCHMARK_MAIN();
