#pragma once

#include "app/Script.h"
#include "engine/FakeClock.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"

#include <cstdint>
#include <functional>
#include <ostream>

namespace tankyard {

// Plays an automation script against a running headless game, through the pointer input and
// hit-testing a player's taps take. Every frame moves engine time and the fake UTC clock by the
// game's frame time; "clock" moves the clock alone. Printing commands write one line each to
// `out` (a line break in a text as \n).
class ScriptRunner {
public:
    struct Game {
        engine::UiSystem& ui;
        engine::FakeClock& clock;
        engine::PreferenceStore& preferences;
        double frameSeconds = 0.0;
        // Asked between frames: true ends the run, as a signal to quit does.
        std::function<bool()> stopRequested;
    };

    ScriptRunner(Game game, std::ostream& out);
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Steps the first frame, in which the scenes loaded before start, as on a screen, where
    // nothing can be tapped before it is drawn; then runs the commands in order. Throws
    // ScriptError naming the line of the first command that fails (an expectation that does
    // not hold, a path without a usable object, a key that is not saved) or that a stop request
    // interrupted; the game stays as that command left it.
    void Run(const Script& script);

private:
    void Execute(const Script::Click& command);
    void Execute(const Script::ClickIfUsable& command);
    void Execute(const Script::Drag& command);
    void Execute(const Script::DragIfActive& command);
    void Execute(const Script::StepFrames& command);
    void Execute(const Script::StepSeconds& command);
    void Execute(const Script::MoveClock& command);
    void Execute(const Script::WaitFor& command);
    void Execute(const Script::WaitUntilGone& command);
    void Execute(const Script::PrintText& command);
    void Execute(const Script::PrintState& command);
    void Execute(const Script::PrintRotation& command);
    void Execute(const Script::PrintSave& command);
    void Execute(const Script::ExpectText& command);
    void Execute(const Script::ExpectState& command);
    void Execute(const Script::ExpectSave& command);
    void Execute(const Script::ExpectSaveAtLeast& command);
    void Execute(const Script::ExpectSaveFile& command);
    void Execute(const Script::Echo& command);

    void StepFrame();
    void StepFrames(std::int64_t frames);
    // Whole frames that cover at least this much game time.
    [[nodiscard]] std::int64_t FramesFor(double seconds) const;
    [[nodiscard]] bool IsActive(std::string_view path) const;
    [[nodiscard]] std::string SavedValue(const std::string& key) const;
    void Print(const std::string& line);

    Game game_;
    std::int64_t frameTicks_;
    engine::UiAutomation automation_;
    std::ostream& out_;
};

}  // namespace tankyard
