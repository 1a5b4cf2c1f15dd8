/*
 * Takes the program from its command line to its exit code. The options lead either to a save
 * export or import, which needs no world, or to play, where settings, clock, log, save and UI are
 * set up in a fixed order and handed on in one context. A headless run steps the world by a fixed
 * delta on a clock it advances itself, or follows a script; a windowed run steps by real time and
 * draws. Both come back to one flush of the save, whose failure turns the result into 1.
 */
#include "app/GameApplication.h"

#include "app/CommandLine.h"
#include "app/ContentSource.h"
#include "app/FileLogSink.h"
#include "app/InstalledResources.h"
#include "app/SaveTransfer.h"
#include "app/ScriptError.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "app/StartedClock.h"
#include "desktop/DesktopShell.h"
#include "engine/FakeClock.h"
#include "engine/StderrLogSink.h"
#include "engine/SystemClock.h"
#include "engine/prefs/ExclusiveFileLock.h"
#include "engine/prefs/PreferenceStoreError.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/UiSystem.h"
#include "persistence/SaveFiles.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <system_error>

namespace tankyard {
namespace {

using engine::PreferenceStoreError;

// Set by SIGINT and SIGTERM in a headless run, so the loop ends after a whole frame and the
// save is closed properly. (A windowed run gets the same signals from SDL as a quit event.)
std::atomic<bool> stopRequested = false;

// A signal handler may do very little, so this only stores to an atomic flag. The headless loop
// and the script runner's callback read it later, in normal code.
void RequestStop(int) {
    stopRequested = true;
}

// Moves a save that is not a preference database aside, onto a name of its own and with its
// write-ahead log, so whatever it holds is kept while the game starts a new one.
std::filesystem::path KeepDamagedSave(const std::filesystem::path& savePath,
                                      std::int64_t utcNowTicks) {
    return SaveFiles::MoveAside(savePath, SaveFiles::Copy::Damaged, utcNowTicks);
}

}  // namespace

int GameApplication::Main(int argc, const char* const* argv, const GameDefinition& definition) {
    const auto parsed = CommandLine::Parse(argc, argv, std::cout, std::cerr);
    if (!parsed.options) {
        return parsed.exitCode;
    }
    return GameApplication(*parsed.options, definition).Run();
}

GameApplication::GameApplication(const LaunchOptions& options, const GameDefinition& definition)
    : options(options),
      definition(definition),
      paths(DataPaths::FromProcess({options.dataDir, options.configFile})) {}

int GameApplication::Run() {
    if (options.command != LaunchOptions::Command::Play) {
        return RunSaveCommand();
    }
    // The script is parsed before any part of play is set up, so a mistake in it ends the run
    // before the log files or the save are touched.
    if (options.script && !LoadScript()) {
        return 1;
    }
    return Play();
}

int GameApplication::RunSaveCommand() {
    if (definition.saveKeys == nullptr) {
        std::cerr << "save: this build has no save keys\n";
        return 1;
    }
    const SaveTransfer transfer(*definition.saveKeys);
    // Whatever is neither Play nor SaveExport is treated as an import, so a new command needs its
    // own branch before this point.
    if (options.command == LaunchOptions::Command::SaveExport) {
        return transfer.RunExport(paths.SavePath(), std::cout, std::cerr);
    }
    return transfer.RunImport(paths.SavePath(), options.importFile, std::cout, std::cerr);
}

bool GameApplication::LoadScript() {
    try {
        script = ScriptParser::Load(*options.script, std::cin);
        return true;
    } catch (const ScriptError& mistake) {
        std::cerr << mistake.what() << '\n';
        return false;
    }
}

int GameApplication::Play() {
    // Settings are read before there is a log. Their problems wait in `loaded` and are reported
    // once the sinks have been added.
    auto loaded = Settings::Load(paths.SettingsPath());
    settings = loaded.settings;

    // A second, non-owning pointer to the fake clock. The world takes ownership of the clock
    // below, yet PlayHeadless still has to advance it. Being non-null also marks the run as
    // headless when the way to play is chosen.
    engine::FakeClock* headlessClock = nullptr;
    std::unique_ptr<engine::Clock> clock;
    if (options.headless) {
        auto fakeClock = std::make_unique<engine::FakeClock>(
                options.clockStartTicks.value_or(engine::SystemClock().UtcNowTicks()));
        headlessClock = fakeClock.get();
        clock = std::move(fakeClock);
    } else if (options.clockStartTicks) {
        clock = std::make_unique<StartedClock>(*options.clockStartTicks);
    } else {
        clock = std::make_unique<engine::SystemClock>();
    }
    // Declared before the world so that it outlives the world's teardown, in which components
    // may still write to it.
    std::unique_ptr<engine::PreferenceStore> preferences;
    engine::World world(std::move(clock));
    engine::Log& log = world.GetLog();
    log.AddSink(std::make_shared<engine::StderrLogSink>());
    // Checked before the log file is opened, because opening it moves the older logs on. A second
    // start would otherwise rename the log that the running game is still writing.
    if (SaveHeldByRunningGame()) {
        log.Error("GameApplication :: " + paths.SavePath().string() +
                  " is in use by another process (lock file " +
                  engine::SqlitePreferenceStore::LockFileFor(paths.SavePath()).string() +
                  "); is the game running already?");
        return 1;
    }
    auto fileSink = std::make_shared<FileLogSink>(paths.StateDir() / "tankyard.log");
    if (fileSink->IsOpen()) {
        log.AddSink(fileSink);
    } else {
        log.Warning("GameApplication :: cannot write the log file in " + paths.StateDir().string());
    }
    for (const auto& problem : loaded.problems) {
        log.Warning(problem);
    }
    world.GetResources().SetProvider(InstalledResources::Open(
            ContentSource::Candidates(ContentSource::RunningExecutable()), log));

    preferences = OpenSave(log);
    // OpenSave has already logged the reason by the time it returns null.
    if (!preferences) {
        return 1;
    }
    engine::UiSystem ui(world);
    GameContext context{world, ui, *preferences, paths, settings};
    const int exitCode = headlessClock != nullptr ? PlayHeadless(context, *headlessClock)
                                                  : PlayWindowed(context);
    // Reached after a failed play as well as a good one, so changes made up to then are still
    // written. Flushing here, while the log exists, lets a failure be reported and replace the
    // exit code.
    try {
        preferences->Flush();
    } catch (const PreferenceStoreError& failure) {
        log.Error(std::string("GameApplication :: the last changes could not be saved: ") +
                  failure.what());
        return 1;
    }
    return exitCode;
}

int GameApplication::PlayHeadless(GameContext& context, engine::FakeClock& clock) {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    const double delta = settings.HeadlessFrameDelta();
    const std::int64_t deltaTicks = engine::Time::SecondsToTicks(delta);
    // The scenes start before the script does, so its first step already finds them.
    StartScenes(context);
    if (script) {
        return PlayScript(context, clock);
    }
    // With a limit of 3, frames 0, 1 and 2 run. With no limit, the loop goes on until a stop
    // signal, which is noticed between frames.
    for (std::int64_t frame = 0; !FramesDone(frame) && !stopRequested; ++frame) {
        // The clock moves first and by the same span as the step, so within a frame the time and
        // the delta agree.
        clock.Advance(deltaTicks);
        context.world.Step(delta);
    }
    return 0;
}

int GameApplication::PlayScript(GameContext& context, engine::FakeClock& clock) {
    ScriptRunner runner({context.ui, clock, context.preferences, settings.HeadlessFrameDelta(),
                         [] {
                             return stopRequested.load();
                         }},
                        std::cout);
    try {
        runner.Run(*script);
        return 0;
    } catch (const ScriptError& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}

int GameApplication::PlayWindowed(GameContext& context) {
    engine::World& world = context.world;
    // Local to this call, so the shell is destroyed before the UI and the world it was built on,
    // which belong to the caller.
    std::unique_ptr<DesktopShell> shell;
    try {
        DesktopShell::Options shellOptions;
        shellOptions.window = {settings.WindowWidth(), settings.WindowHeight(), settings.Vsync(),
                               false};
        shellOptions.musicVolume = static_cast<float>(settings.MusicVolume());
        shellOptions.effectsVolume = static_cast<float>(settings.SoundVolume());
        // Frames are captured just for runs that asked for a screenshot; WriteScreenshot relies on
        // the last one after the loop.
        shellOptions.captureFrames = options.screenshot.has_value();
        shell = std::make_unique<DesktopShell>(world, context.ui, shellOptions);
    } catch (const std::runtime_error& failure) {
        world.GetLog().Error(std::string("GameApplication :: ") + failure.what() +
                             "; run with --headless to play without a window");
        return 1;
    }
    StartScenes(context);
    // Taken after the scenes have started, so the time they need to start is not part of the first
    // delta.
    auto previous = std::chrono::steady_clock::now();
    std::int64_t frame = 0;
    bool open = true;
    // The frame in which the player closes the window still runs, so input that came just
    // before is played and saved.
    while (open && !FramesDone(frame)) {
        open = shell->HandleEvents();
        const auto now = std::chrono::steady_clock::now();
        // While nothing is showing, the world stands still and no frame is counted towards the
        // limit. Moving `previous` along keeps that time out of the next delta: after ten hidden
        // seconds the next step covers just the last pass of the loop, not ten seconds.
        if (!shell->IsShowing()) {
            previous = now;
            continue;
        }
        world.Step(std::chrono::duration<double>(now - previous).count());
        previous = now;
        shell->DrawFrame();
        ++frame;
    }
    return WriteScreenshot(*shell, world.GetLog());
}

void GameApplication::StartScenes(GameContext& context) const {
    if (definition.startScenes) {
        definition.startScenes(context);
    }
}

int GameApplication::WriteScreenshot(const DesktopShell& shell, engine::Log& log) const {
    if (!options.screenshot) {
        return 0;
    }
    // This happens when the loop ends before its first draw, for example when the window is closed
    // without ever having been showing.
    if (!shell.LastFrame()) {
        log.Error("GameApplication :: no frame was drawn, so there is no screenshot");
        return 1;
    }
    if (!shell.LastFrame()->WritePng(*options.screenshot)) {
        log.Error("GameApplication :: cannot write the screenshot " + options.screenshot->string());
        return 1;
    }
    std::cout << "Screenshot written to " << std::filesystem::absolute(*options.screenshot).string()
              << '\n';
    return 0;
}

// Opens the save, or logs why it cannot and returns null. The inner handler deals with damage
// alone: it moves the file aside and opens a new one. Its rethrow of other reasons, and a failure
// of that second open, pass to the outer handlers, which a single try block would not allow.
std::unique_ptr<engine::PreferenceStore> GameApplication::OpenSave(engine::Log& log) const {
    const auto& savePath = paths.SavePath();
    std::error_code error;
    // The error is not looked at here; a folder that could not be made shows up when the store is
    // opened in it.
    std::filesystem::create_directories(savePath.parent_path(), error);
    try {
        try {
            return std::make_unique<engine::SqlitePreferenceStore>(savePath);
        } catch (const PreferenceStoreError& failure) {
            if (failure.GetReason() != PreferenceStoreError::Reason::Damaged) {
                throw;
            }
            // The run's clock starts at --clock when one is given.
            const auto backup = KeepDamagedSave(
                    savePath,
                    options.clockStartTicks.value_or(engine::SystemClock().UtcNowTicks()));
            log.Error(std::string("GameApplication :: ") + failure.what() + "; it is kept as " +
                      backup.string() + " and a new save begins");
            return std::make_unique<engine::SqlitePreferenceStore>(savePath);
        }
    } catch (const PreferenceStoreError& failure) {
        // Still possible after the check in Play, since another process may take the save between
        // the two.
        const bool inUse = failure.GetReason() == PreferenceStoreError::Reason::InUse;
        log.Error(std::string("GameApplication :: ") + failure.what() +
                  (inUse ? "; is the game running already?" : ""));
    } catch (const std::system_error& failure) {
        log.Error(std::string("GameApplication :: cannot keep the damaged save: ") +
                  failure.what());
    }
    return nullptr;
}

bool GameApplication::SaveHeldByRunningGame() const {
    std::error_code error;
    // Without the folder there can be no lock file in it, so no other process holds the save. This
    // is the usual case on a first start.
    if (!std::filesystem::exists(paths.SavePath().parent_path(), error)) {
        return false;
    }
    const engine::ExclusiveFileLock lock(
            engine::SqlitePreferenceStore::LockFileFor(paths.SavePath()));
    // Just this outcome stops the start; after other ones, play goes on and OpenSave meets the
    // problem itself. The lock is a local that ends with this call, as it serves as a test and the
    // store opens the save later.
    return lock.LastOutcome() == engine::ExclusiveFileLock::Outcome::HeldElsewhere;
}

bool GameApplication::FramesDone(std::int64_t frames) const {
    // `frames` is the number already finished, so a limit of 0 is done at once, and without a
    // limit this stays false.
    return options.frames && frames >= *options.frames;
}

}  // namespace tankyard
