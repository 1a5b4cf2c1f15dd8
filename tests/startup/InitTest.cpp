/*
 * Plays the start of the game in a headless world, from the start-up scene through the content
 * download to the game scene. StartedGame registers both scenes and loads the first; the tests
 * then step frames and watch which overlays are up, which events were recorded and how many game
 * scenes are loaded. What varies is the content source (the built folder, a paced server or an
 * empty folder) and whether the cache was filled by an earlier run. The last test sets up its
 * world by hand to swap in an empty game scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "content/BuiltContent.h"
#include "content/ContentServer.h"
#include "content/ContentTransport.h"
#include "engine/HeadlessWorld.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/ProgressBar.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameScene.h"
#include "services/RecordingAttributionService.h"
#include "startup/StartupScene.h"
#include "support/ErrorLog.h"
#include "support/PartIcons.h"
#include "support/TemporaryFolder.h"
#include "ui/loading/LoadingBuilder.h"
#include "vehicles/ProgressController.h"
#include "vehicles/Vehicle.h"

namespace tankyard {
namespace {

// The content must have been built into the binary directory before these tests run.
const std::filesystem::path BUILT_CONTENT = std::filesystem::path(TANKYARD_BINARY_DIR) / "content";
constexpr std::string_view RETRY_MESSAGE =
        "Content update failed. Make sure you stay connected to the internet. Press OK to try "
        "again.";

// A run of the game from its first scene on: the start-up scene with its download manager and
// Init, reading content from a folder through a file URL into a cache of its own.
struct StartedGame {
    // Turns a folder into a file URL, so local and served content go through the same constructor
    // below.
    StartedGame(const std::filesystem::path& content, const std::filesystem::path& cache)
        : StartedGame(ContentTransport::FileUrl(content), cache) {}
    // Both scenes are registered before the start-up scene is loaded, so the game scene is known
    // by name when the start-up asks for it.
    StartedGame(const std::string& contentUrl, const std::filesystem::path& cache) {
        StartupScene::Register(headless.GetWorld(),
                               {.content = ContentDelivery::Options{contentUrl, cache, {}},
                                .attribution = &attribution});
        GameScene::Register(headless.GetWorld(), {preferences, backup});
        testing::ProvidePartIcons(headless);
        headless.GetWorld().GetScenes().LoadStartupScene(StartupScene::NAME);
    }

    // A missing object counts as not up, so this can be polled while scenes are still coming and
    // going.
    bool IsUp(std::string_view path) const {
        const engine::GameObject* object = headless.Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Unlike IsUp this needs the bar to exist, so it is only for frames in which the start-up
    // scene is loaded.
    float ContentBar() const {
        return headless.Find(LoadingBuilder::CONTENT_LOADING_BAR)
                ->GetComponent<engine::ProgressBar>()
                ->Value();
    }
    // Counts instead of only looking for one, so that a scene loaded twice is noticed.
    int GameScenes() {
        const auto& scenes = headless.GetWorld().GetScenes();
        int count = 0;
        for (std::size_t i = 0; i < scenes.SceneCount(); ++i) {
            count += scenes.GetSceneAt(i).Name() == GameScene::NAME ? 1 : 0;
        }
        return count;
    }
    bool Recorded(std::string_view event) const {
        const auto& events = attribution.Events();
        return std::any_of(events.begin(), events.end(),
                           [event](const auto& recorded) { return recorded.name == event; });
    }
    void ClickOk() {
        // The popup ignores a click in the frame its message appeared, as a player can't have
        // read it yet.
        headless.Step();
        // Raises the button's event directly instead of sending pointer input, so a test can click
        // again without the popup having to be up.
        headless.Find(LoadingBuilder::POPUP_OK_BUTTON)
                ->GetComponent<engine::Button>()
                ->onClick.Raise();
    }

    engine::HeadlessWorld headless;
    engine::MemoryPreferenceStore preferences;
    MemorySaveBackup backup;
    RecordingAttributionService attribution;
};

TEST(Init, FirstStartDownloadsTheTigerUnderTheContentOverlayThenShowsItInTheGameScene) {
    TemporaryFolder cache;
    StartedGame game(BUILT_CONTENT, cache.Path());
    bool sawContentOverlay = false;
    // The content overlay is up for only part of the start, so it is sampled after each frame; the
    // limit of 30 frames keeps a stuck start from looping forever.
    for (int frame = 0; frame < 30 && !game.IsUp(LoadingBuilder::GENERAL_LOADING); ++frame) {
        game.headless.Step();
        sawContentOverlay = sawContentOverlay || game.IsUp(LoadingBuilder::CONTENT_LOADING);
    }
    EXPECT_TRUE(sawContentOverlay);
    EXPECT_TRUE(game.Recorded("download_start_vehicle_Tiger"));
    // Gives the game scene time to load and the general overlay time to lift.
    game.headless.StepSeconds(3.0);

    EXPECT_EQ(game.GameScenes(), 1);
    const Vehicle* shown = ProgressController::Vehicle(game.headless.GetWorld());
    // Asserted, not just expected, because the next line dereferences it.
    ASSERT_NE(shown, nullptr) << "the Tiger stands in the game scene";
    EXPECT_EQ(shown->VehicleType(), VehicleType::TIGER);
    EXPECT_FALSE(game.IsUp(LoadingBuilder::GENERAL_LOADING)) << "the overlay lifted";
    EXPECT_FALSE(game.IsUp(LoadingBuilder::CONTENT_LOADING));
}

TEST(Init, ADownloadOverTheNetworkRaisesTheContentBarStepByStep) {
    ContentServer server;
    server.SetFiles(testing::BuiltContent::Files());
    server.SetPacing(12, std::chrono::milliseconds(25));
    TemporaryFolder cache;
    StartedGame game(server.Url(), cache.Path());
    std::vector<float> bars;
    // The server paces itself on the real clock; the frames run as fast as they can meanwhile,
    // for at most some seconds of it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline &&
           !game.IsUp(LoadingBuilder::GENERAL_LOADING)) {
        game.headless.Step();
        const bool downloading = game.IsUp(LoadingBuilder::CONTENT_LOADING);
        // Stores a value only when it differs from the last one. The list's length is then the
        // number of distinct steps, and a sorted list means the bar rose strictly.
        if (downloading && (bars.empty() || game.ContentBar() != bars.back())) {
            bars.push_back(game.ContentBar());
        }
    }

    // The loop also ends at the deadline; this tells a finished download from one that ran out of
    // time.
    ASSERT_TRUE(game.IsUp(LoadingBuilder::GENERAL_LOADING)) << "the download ended";
    EXPECT_TRUE(std::is_sorted(bars.begin(), bars.end())) << ::testing::PrintToString(bars);
    EXPECT_GT(bars.back(), 0.0f);
    // Six values or more are at least five separate rises, even if the first value was 0.
    EXPECT_GT(bars.size(), 5u) << "the bar rose in steps, not at once";
    EXPECT_TRUE(game.Recorded("download_start_vehicle_Tiger"));
}

TEST(Init, ASecondStartFindsTheTigerCachedAndGoesStraightToTheGeneralOverlay) {
    TemporaryFolder cache;
    {
        // The inner scope ends the first run before the second one opens the same cache, as a real
        // restart would.
        StartedGame first(BUILT_CONTENT, cache.Path());
        first.headless.StepSeconds(3.0);
    }
    StartedGame second(BUILT_CONTENT, cache.Path());
    for (int frame = 0; frame < 30 && !second.IsUp(LoadingBuilder::GENERAL_LOADING); ++frame) {
        second.headless.Step();
        // Checked in each frame, since a short download could otherwise come and go unseen before
        // the loop ends.
        EXPECT_EQ(second.ContentBar(), 0.0f) << "no download progress on a cached start";
    }
    EXPECT_TRUE(second.IsUp(LoadingBuilder::GENERAL_LOADING));
    // The event marks a real download, so its absence shows that the cache was used.
    EXPECT_FALSE(second.Recorded("download_start_vehicle_Tiger"));
    second.headless.StepSeconds(3.0);
    EXPECT_NE(ProgressController::Vehicle(second.headless.GetWorld()), nullptr);
}

TEST(Init, AFailedDownloadAsksToRetryAndTheRetryLoadsTheGameSceneOnce) {
    ExpectErrorLog("catalogue");
    // The folder starts out empty, so the first attempt finds no catalogue and fails.
    TemporaryFolder remote;
    TemporaryFolder cache;
    StartedGame game(remote.Path(), cache.Path());
    game.headless.StepSeconds(1.0);
    ASSERT_TRUE(game.IsUp(LoadingBuilder::POPUP_WINDOW));
    EXPECT_EQ(game.headless.Find(LoadingBuilder::POPUP_MESSAGE)
                      ->GetComponent<engine::Text>()
                      ->PlainText(),
              RETRY_MESSAGE);
    // The game scene must wait for the content, so none may be loaded while the popup asks.
    EXPECT_EQ(game.GameScenes(), 0);

    // Fills the very folder the running game already points to, so the retry succeeds without a
    // new URL.
    std::filesystem::copy(BUILT_CONTENT, remote.Path(),
                          std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    game.ClickOk();
    // ClickOk steps a frame first, so this second click comes one frame after the first, when the
    // retry is already under way.
    game.ClickOk();
    game.headless.StepSeconds(3.0);

    EXPECT_EQ(game.GameScenes(), 1) << "a second close must not load the game scene again";
    EXPECT_NE(ProgressController::Vehicle(game.headless.GetWorld()), nullptr);
    EXPECT_FALSE(game.IsUp(LoadingBuilder::POPUP_WINDOW));
}

TEST(Init, AGameSceneWithoutTheVehicleSelectionIsLoggedAndLeftUnderTheOverlay) {
    ExpectErrorLog("Init: the game scene has no ChangeTankPanel");
    TemporaryFolder cache;
    engine::HeadlessWorld headless;
    // Built without StartedGame, because that would register the real game scene.
    StartupScene::Register(headless.GetWorld(),
                           {.content = ContentDelivery::Options{
                                    ContentTransport::FileUrl(BUILT_CONTENT), cache.Path(), {}}});
    // An empty scene under the game scene's name: it loads normally but holds no ChangeTankPanel
    // for Init to find.
    headless.GetWorld().GetScenes().Register(std::string(GameScene::NAME), [](engine::Scene&) {});
    headless.GetWorld().GetScenes().LoadStartupScene(StartupScene::NAME);
    headless.StepSeconds(3.0);

    const engine::GameObject* overlay = headless.Find(LoadingBuilder::GENERAL_LOADING);
    // The overlay has to stay up after three seconds, so the player never sees the empty scene.
    EXPECT_TRUE(overlay->ActiveInHierarchy());
}

}  // namespace
}  // namespace tankyard
