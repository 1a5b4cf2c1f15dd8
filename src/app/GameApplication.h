#pragma once

#include "app/DataPaths.h"
#include "app/GameDefinition.h"
#include "app/LaunchOptions.h"
#include "app/Script.h"
#include "app/Settings.h"

#include "engine/FakeClock.h"

#include <memory>
#include <optional>

namespace tankyard {

class DesktopShell;

// One run of the tankyard executable: reads the command line and the settings, opens the save
// and runs the game in a window or headless, or runs one of the save commands.
class GameApplication {
public:
    // main() of the executable: returns the process exit code.
    static int Main(int argc, const char* const* argv, const GameDefinition& definition);

    GameApplication(const LaunchOptions& options, const GameDefinition& definition);

    int Run();

private:
    int RunSaveCommand();
    // Reads the --script file before anything else starts, so that a script that does not
    // read leaves the save untouched. Returns false after saying why.
    bool LoadScript();
    int Play();
    int PlayHeadless(GameContext& context, engine::FakeClock& clock);
    int PlayScript(GameContext& context, engine::FakeClock& clock);
    int PlayWindowed(GameContext& context);
    void StartScenes(GameContext& context) const;
    int WriteScreenshot(const DesktopShell& shell, engine::Log& log) const;
    // Tries the save's lock and lets it go again, before the log file is started: starting it
    // moves the previous log aside, which must not happen to the log of the game that holds the
    // save. The store takes the lock for good when it opens.
    bool SaveHeldByRunningGame() const;
    // The save, or empty (with a message) when it cannot be used at all.
    std::unique_ptr<engine::PreferenceStore> OpenSave(engine::Log& log) const;
    bool FramesDone(std::int64_t frames) const;

    LaunchOptions options;
    const GameDefinition& definition;
    DataPaths paths;
    Settings settings;
    std::optional<Script> script;
};

}  // namespace tankyard
