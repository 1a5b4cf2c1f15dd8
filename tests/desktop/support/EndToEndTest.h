#pragma once

#include "desktop/support/ChildProcess.h"
#include "desktop/support/XvfbDisplay.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace tankyard {

// A real game process in a window on a display of its own, with its files in a fresh folder,
// operated with real mouse events.
class EndToEndTest : public testing::Test {
protected:
    // In a sanitizer build the game is still checked for memory errors, but not for leaks:
    // the GL driver and D-Bus keep allocations to the end of the process that the leak
    // checker cannot even trace (their stacks end in unloaded modules).
    std::vector<std::string> Environment() const {
        return {display.Variable(), "LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy",
                "XDG_CONFIG_HOME=" + (folder.Path() / "config").string(),
                "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"};
    }

    // Starts `executable` on the test's data folder with the extra arguments.
    std::unique_ptr<ChildProcess> Start(const std::string& executable,
                                        const std::vector<std::string>& extra = {}) const {
        std::vector<std::string> arguments = {executable, "--data-dir", DataDir().string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return std::make_unique<ChildProcess>(arguments, Environment(),
                                              (folder.Path() / "game.out").string());
    }

    // Waits for the game's window, which appears with the first drawn frame, and returns its
    // X id; empty when none appeared within a minute.
    std::string WindowId() const {
        const auto found = ChildProcess::Capture({"timeout", "60", "xdotool", "search", "--sync",
                                                  "--onlyvisible", "--name", "^Tankyard$"},
                                                 Environment());
        return found.substr(0, found.find('\n'));
    }

    void Click(const std::string& window, glm::vec2 point) const {
        ChildProcess::Capture({"xdotool", "mousemove", "--window", window,
                               std::to_string(static_cast<int>(point.x)),
                               std::to_string(static_cast<int>(point.y)), "click", "1"},
                              Environment());
    }

    // Checks the error lines the games of this test wrote, as if this process had logged them:
    // a test fails on one it did not declare with ExpectErrorLog.
    void TearDown() override;

    std::filesystem::path DataDir() const { return folder.Path() / "data"; }
    std::filesystem::path SavePath() const { return DataDir() / "prefs.sqlite3"; }
    std::string GameOutput() const;

    TemporaryFolder folder;
    XvfbDisplay display;
};

}  // namespace tankyard
