#include "content/ContentPackageLoader.h"
#include "desktop/Palette.h"
#include "desktop/support/EndToEndTest.h"
#include "desktop/support/WindowPixels.h"
#include "economy/EconomySaveKeys.h"
#include "engine/HeadlessWorld.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameScene.h"
#include "scenes/YardBuilder.h"
#include "services/AudioSaveKeys.h"
#include "support/LoadStartupScene.h"
#include "ui/buildshop/BuildShopPaths.h"
#include "ui/buildshop/UIBuildShop.h"
#include "ui/hub/HubPaths.h"
#include "ui/settings/SettingsPaths.h"
#include "vehicles/VehicleSaveKeys.h"
#include "vehicles/VehicleTemplate.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace tankyard {
namespace {

// Where the hub's controls are in a 540x960 window, from the same layout the game computes.
struct HubLayout {
    glm::vec2 clicker;
    glm::vec2 settings;
    glm::vec2 musicToggle;
    glm::vec2 soundToggle;
    // The Transmission's buy button, first in the build shop of a new game.
    glm::vec2 firstBuyButton;

    static HubLayout Compute() {
        engine::HeadlessWorld world;
        engine::UiSystem ui(world.GetWorld());
        engine::MemoryPreferenceStore preferences;
        MemorySaveBackup backup;
        testing::LoadStartupScene(world);
        GameScene::Register(world.GetWorld(), {preferences, backup});
        world.LoadScene(GameScene::NAME);
        ShowTheTiger(world);
        engine::UiAutomation automation(world, ui);
        HubLayout layout;
        layout.firstBuyButton = automation.CenterOf(std::string(BuildShopPaths::ROWS) + "/" +
                                                    UIBuildShop::RowName(1) + "/" +
                                                    std::string(BuildItemPaths::BUY_BUTTON));
        layout.clicker = automation.CenterOf(HubPaths::CLICKER_BUTTON);
        layout.settings = automation.CenterOf(SettingsPaths::OPEN_BUTTON);
        automation.ClickButton(SettingsPaths::OPEN_BUTTON);
        world.Step();
        layout.musicToggle = automation.CenterOf(SettingsPaths::MUSIC_TOGGLE);
        layout.soundToggle = automation.CenterOf(SettingsPaths::SOUND_TOGGLE);
        return layout;
    }

    // As the vehicle selection of a new game does: the Tiger in the yard, listed in the shop.
    static void ShowTheTiger(engine::HeadlessWorld& world) {
        const engine::ObjectTemplate tiger = VehicleTemplate::FromPackage(
                ContentPackageLoader::Load(ContentPackageLoader::ReadFile(TANKYARD_TIGER_PACKAGE)));
        auto* vehicle = world.GetWorld().Instantiate<Vehicle>(
                tiger, world.GetWorld().FindObject(YardBuilder::VEHICLE_PARENT));
        world.FindObjectOfType<UIBuildShop>()->SetVehicle(*vehicle);
        world.Step();
    }
};

class GameEndToEnd : public EndToEndTest {
protected:
    std::string Saved(std::string_view key) const {
        return engine::SqlitePreferenceStore(SavePath()).Get(key);
    }

    double SavedCash() const { return std::stod(Saved(EconomySaveKeys::MONEY)); }

    HubLayout hub = HubLayout::Compute();
};

TEST_F(GameEndToEnd, ClickerCashABuiltStageAndAudioSwitchesAreKeptAcrossARestart) {
    {
        const auto game = Start(TANKYARD_EXECUTABLE);
        const std::string window = WindowId();
        ASSERT_FALSE(window.empty()) << "no game window appeared:\n" << GameOutput();
        const WindowPixels pixels(display.Name(), window);
        // The loading overlay dims the hub and takes its clicks until it lifts, a second after
        // the Tiger stands; the clicker's amber shows through only then.
        ASSERT_TRUE(pixels.WaitFor(
                static_cast<int>(hub.clicker.x), static_cast<int>(hub.clicker.y),
                [](const WindowPixels::Rgb& rgb) { return rgb[0] > 160; }, 60))
                << "the loading overlay did not lift:\n"
                << GameOutput();
        for (int tap = 0; tap < 3; ++tap) {
            Click(window, hub.clicker);
        }
        Click(window, hub.firstBuyButton);
        // The settings window binds its switches when it first starts, in the frame it opens;
        // a click on a switch must wait until that frame has been drawn.
        const auto beforeOpening =
                pixels.At(static_cast<int>(hub.musicToggle.x), static_cast<int>(hub.musicToggle.y));
        Click(window, hub.settings);
        ASSERT_TRUE(pixels.WaitForChange(static_cast<int>(hub.musicToggle.x),
                                         static_cast<int>(hub.musicToggle.y), beforeOpening, 30))
                << "the settings window did not open";
        Click(window, hub.musicToggle);
        Click(window, hub.soundToggle);
        game->Signal(SIGTERM);
        ASSERT_EQ(game->Wait(), 0) << GameOutput();
    }
    const double cashAfterFirstRun = SavedCash();
    // 8000 to start with, three taps of 100 and a Transmission stage of 2; production adds a
    // little per second.
    EXPECT_GE(cashAfterFirstRun, 8298.0);
    EXPECT_EQ(Saved(VehicleSaveKeys::BuiltPartsKey(VehicleType::TIGER)), "1");
    EXPECT_EQ(Saved(AudioSaveKeys::AUDIO_SETTINGS), "False;False");

    const auto screenshot = folder.Path() / "hub.png";
    {
        const auto game = Start(TANKYARD_EXECUTABLE, {"--screenshot", screenshot.string()});
        ASSERT_FALSE(WindowId().empty()) << "no game window appeared on the restart:\n"
                                         << GameOutput();
        game->Signal(SIGTERM);
        ASSERT_EQ(game->Wait(), 0) << GameOutput();
    }
    // The restart loaded both: had it not, its first frame would have saved the defaults.
    EXPECT_GE(SavedCash(), cashAfterFirstRun);
    EXPECT_EQ(Saved(AudioSaveKeys::AUDIO_SETTINGS), "False;False");
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}

}  // namespace
}  // namespace tankyard
