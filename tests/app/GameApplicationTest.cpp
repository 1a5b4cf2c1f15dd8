/*
 * Runs the whole program through GameApplication::Main without a window and judges it by what it
 * leaves on disk. Small recorder games take the place of the real one: their components write
 * frame counts, times or a resource's size into the save, and the test reads that save back after
 * Main returns. Each test has its own temporary folder for save, log and settings, so several runs
 * in one test share their state as a player's launches would. Damaged saves, a save already in use
 * and bad settings are set up by writing those files before the run.
 */
#include "app/GameApplication.h"

#include "app/ContentSource.h"
#include "engine/ResourceStore.h"
#include "engine/Time.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/ErrorLog.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tankyard {
namespace {

// Counts the frames of all runs in the save and notes the engine time and the UTC clock of the
// last frame, which is what a headless run is for: simulated play kept in the save.
class FrameRecorder final : public engine::Component {
public:
    explicit FrameRecorder(engine::PreferenceStore& preferences) : preferences(preferences) {}

    void Update() override {
        // A key that was never set reads as empty text, which std::stoll would reject with an
        // exception, so it counts as 0.
        const std::string total = preferences.Get("TOTAL_FRAMES");
        preferences.Set("TOTAL_FRAMES",
                        std::to_string((total.empty() ? 0 : std::stoll(total)) + 1));
        preferences.Set("ENGINE_TICKS", std::to_string(GetWorld().GetTime().ElapsedTicks()));
        preferences.Set("UTC_TICKS", std::to_string(GetWorld().GetClock().UtcNowTicks()));
        // Flushed in each frame, so the values of the last frame are on disk however the run goes
        // on to end.
        preferences.Flush();
    }

private:
    engine::PreferenceStore& preferences;
};

GameDefinition RecorderGame() {
    GameDefinition definition;
    definition.startScenes = [](GameContext& context) {
        // The scene builder keeps a reference to the context, so the context has to live until the
        // scene is built, which may be after startScenes has returned.
        context.world.GetScenes().Register("Recorder", [&context](engine::Scene& scene) {
            scene.CreateRoot("Recorder").AddComponent<FrameRecorder>(context.preferences);
        });
        context.world.GetScenes().LoadStartupScene("Recorder");
    };
    return definition;
}

// Asks the world's resources for one path when it starts and saves the size of what came back,
// or "none".
class ResourceRecorder final : public engine::Component {
public:
    ResourceRecorder(engine::PreferenceStore& preferences, std::string path)
        : preferences(preferences), path(std::move(path)) {}

    // Only the request is made here. The load may finish in a later frame, so Update asks for the
    // result.
    void Start() override { request = GetWorld().GetResources().LoadAsync(path); }

    void Update() override {
        if (request == nullptr || !request->IsDone()) {
            return;
        }
        const auto bytes = request->Result();
        // No bytes means the path was not found, and "none" keeps that apart from a load that
        // never finished, which saves nothing.
        preferences.Set("RESOURCE_SIZE", bytes ? std::to_string(bytes->size()) : "none");
        preferences.Flush();
        // Dropping the request makes later updates return at the first test, so the size is saved
        // once.
        request = nullptr;
    }

private:
    engine::PreferenceStore& preferences;
    std::string path;
    std::shared_ptr<const engine::ResourceRequest> request;
};

GameDefinition ResourceRecorderGame(std::string path) {
    GameDefinition definition;
    // The path is captured by value here and in the inner builder, because the parameter is gone
    // by the time Main calls startScenes.
    definition.startScenes = [path](GameContext& context) {
        context.world.GetScenes().Register("Resources", [&context, path](engine::Scene& scene) {
            scene.CreateRoot("Resources").AddComponent<ResourceRecorder>(context.preferences, path);
        });
        context.world.GetScenes().LoadStartupScene("Resources");
    };
    return definition;
}

// Any part icon of the content that a run of this test finds installed, which the content tool
// built beside the tests when the game is not installed.
std::optional<std::filesystem::path> AnInstalledIcon() {
    const auto content = ContentSource::InstalledFolder(ContentSource::RunningExecutable());
    if (!content) {
        return std::nullopt;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(*content)) {
        if (entry.path().extension() == ".png") {
            // Given relative to the content folder, since resource paths are looked up from there.
            return std::filesystem::relative(entry.path(), *content);
        }
    }
    return std::nullopt;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class GameApplicationTest : public testing::Test {
protected:
    // Runs the game on the test's own folder and returns the exit code of Main. The extra
    // arguments follow the fixed ones, and the recorder game is used unless a test passes another.
    int RunHeadless(std::vector<std::string> extra, const GameDefinition& game = RecorderGame()) {
        std::vector<std::string> arguments = {"tankyard",   "--headless",
                                              "--data-dir", folder.Path().string(),
                                              "--config",   SettingsPath().string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        // Filled only after the last insertion: the pointers lead into the strings of the other
        // vector, and growing that one could move them.
        std::vector<const char*> argv;
        for (const auto& argument : arguments) {
            argv.push_back(argument.c_str());
        }
        return GameApplication::Main(static_cast<int>(argv.size()), argv.data(), game);
    }

    // Opens the save file afresh for each question, so it answers with what reached the disk. The
    // store closes again at the end of the statement, which leaves the save free for the next run.
    std::string Saved(const std::string& key) const {
        return engine::SqlitePreferenceStore(folder.Path() / "prefs.sqlite3").Get(key);
    }

    std::filesystem::path SettingsPath() const { return folder.Path() / "settings.json"; }

    // The contents of the copies of damaged saves, in the order of their names.
    std::vector<std::string> DamagedCopies() const {
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-")) {
                copies.push_back(entry.path());
            }
        }
        // A directory is listed in no fixed order, so sorting is what makes the result comparable.
        std::sort(copies.begin(), copies.end());
        std::vector<std::string> contents;
        for (const auto& copy : copies) {
            contents.push_back(ReadAll(copy));
        }
        return contents;
    }

    TemporaryFolder folder;
};

TEST_F(GameApplicationTest, HeadlessFramesMoveEngineTimeAndClockTogetherAndKeepTheSave) {
    ASSERT_EQ(RunHeadless({"--frames", "120", "--clock", "2025-03-01T00:00:00Z"}), 0);
    // A sixtieth of a second is no whole number of ticks, so the frame is converted first and then
    // multiplied. Converting two seconds at once would give 20000000, which 120 whole-tick frames
    // do not add up to.
    const std::int64_t frameTicks = engine::Time::SecondsToTicks(1.0 / 60.0);
    EXPECT_EQ(Saved("TOTAL_FRAMES"), "120");
    EXPECT_EQ(Saved("ENGINE_TICKS"), std::to_string(120 * frameTicks));
    // The first number is midnight of 2025-03-01. The last of 120 updates already sees 120 frames
    // gone by, so time moves on before the components update.
    EXPECT_EQ(Saved("UTC_TICKS"), std::to_string(638763840000000000 + 120 * frameTicks));

    // The second run finds 120 in the save and adds its 30 frames, which shows that the count
    // outlives a run.
    ASSERT_EQ(RunHeadless({"--frames", "30"}), 0);
    EXPECT_EQ(Saved("TOTAL_FRAMES"), "150");
}

TEST_F(GameApplicationTest, FrameDeltaComesFromTheSettings) {
    std::ofstream(SettingsPath()) << R"({"headless_frame_delta": 0.5})";
    ASSERT_EQ(RunHeadless({"--frames", "4"}), 0);
    // Four frames of half a second make two seconds of engine time.
    EXPECT_EQ(Saved("ENGINE_TICKS"), std::to_string(engine::Time::SecondsToTicks(2.0)));
}

TEST_F(GameApplicationTest, BadSettingsAreReportedAndTheGameRuns) {
    // Only the width is wrong. The frame length beside it must still be used, so two frames of
    // 0.25 give half a second and not two of the default length.
    std::ofstream(SettingsPath()) << R"({"window_width": "wide", "headless_frame_delta": 0.25})";
    ASSERT_EQ(RunHeadless({"--frames", "2"}), 0);
    const std::string log = ReadAll(folder.Path() / "tankyard.log");
    EXPECT_NE(log.find(SettingsPath().string() + ": \"window_width\" must be"), std::string::npos)
            << log;
    EXPECT_EQ(Saved("ENGINE_TICKS"), std::to_string(engine::Time::SecondsToTicks(0.5)));
}

TEST_F(GameApplicationTest, DamagedSaveIsKeptAsideAndANewOneBegins) {
    const std::string damaged = "not a database: the player's only copy";
    std::ofstream(folder.Path() / "prefs.sqlite3") << damaged;
    ExpectErrorLog("prefs.sqlite3 is damaged: ");
    ASSERT_EQ(RunHeadless({"--frames", "3"}), 0);
    // Counting starts again from nothing in the new save, and the run still ends with exit code 0.
    EXPECT_EQ(Saved("TOTAL_FRAMES"), "3");
    EXPECT_EQ(DamagedCopies(), std::vector<std::string>{damaged});
}

TEST_F(GameApplicationTest, SecondDamagedSaveAtTheSameClockKeepsACopyOfItsOwn) {
    ExpectErrorLog("prefs.sqlite3 is damaged: ");
    const std::vector<std::string> damaged = {"the first damaged save", "the second one"};
    // By the second round the file is a sound save made by the first run, and it is overwritten
    // with other damaged text. Both runs start at the same clock, so the time alone cannot give
    // the two copies different names. The second name must also sort after the first for the
    // comparison below to hold.
    for (const std::string& contents : damaged) {
        std::ofstream(folder.Path() / "prefs.sqlite3") << contents;
        ASSERT_EQ(RunHeadless({"--frames", "1", "--clock", "2025-03-01T00:00:00Z"}), 0);
    }
    EXPECT_EQ(DamagedCopies(), damaged);
}

TEST_F(GameApplicationTest, SaveInUseByAnotherGameStopsWithoutTouchingItOrItsLog) {
    // This store stays open through the whole run and so plays the other game that holds the save.
    engine::SqlitePreferenceStore running(folder.Path() / "prefs.sqlite3");
    running.Set("TOTAL_FRAMES", "7");
    running.Flush();
    const std::string runningLog = "[info] the log of the game that holds the save\n";
    std::ofstream(folder.Path() / "tankyard.log") << runningLog;
    ExpectErrorLog("prefs.sqlite3 is in use by another process");

    EXPECT_EQ(RunHeadless({"--frames", "3"}), 1);

    EXPECT_EQ(running.Get("TOTAL_FRAMES"), "7");
    // An unchanged log and no ".1" beside it mean the run gave up before opening its own log, as
    // opening one moves the previous log on. The save therefore has to be claimed first.
    EXPECT_EQ(ReadAll(folder.Path() / "tankyard.log"), runningLog);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "tankyard.log.1"));
}

TEST_F(GameApplicationTest, HeadlessRunReadsThePartIconsOfTheInstalledContent) {
    const auto icon = AnInstalledIcon();
    ASSERT_TRUE(icon) << "no part icon in the content beside the tests; build the content";
    const auto content = *ContentSource::InstalledFolder(ContentSource::RunningExecutable());
    std::filesystem::path path = *icon;
    // Resources are asked for without an extension, so the loader has to find the .png by itself.
    path.replace_extension();

    // The load has to be done by the third frame, or no size is saved and the comparison below
    // fails.
    ASSERT_EQ(RunHeadless({"--frames", "3"}, ResourceRecorderGame(path.string())), 0);
    EXPECT_EQ(Saved("RESOURCE_SIZE"), std::to_string(std::filesystem::file_size(content / *icon)));
}

}  // namespace
}  // namespace tankyard
