/*
 * Plays a parsed script against a headless game, turning each command into UI input, frame steps,
 * printed lines or comparisons. Run steps one frame, then passes each line's command to the
 * matching Execute overload; a command that fails throws, and Run adds the script name and line
 * number. The world moves only in StepFrame, which advances the clock with it and which the
 * automation object gets as its callback. Times in seconds are turned into whole frames first, so
 * waits are counted in frames and not in real time.
 */
#include "app/ScriptRunner.h"

#include "app/ScriptError.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/prefs/PreferenceStoreError.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "numbers/BigNumber.h"
#include "numbers/FormatError.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>

namespace tankyard {
namespace {

// A command that did not do what the script said; the runner adds the line.
class CommandFailed : public std::runtime_error {
public:
    explicit CommandFailed(const std::string& message) : std::runtime_error(message) {}
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Turns each line break into a backslash and an n, so a text of two lines still takes one line of
// output. Comparisons use the raw text, not this form.
std::string OneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else {
            line += c;
        }
    }
    return line;
}

std::string StateText(const Script::ObjectState& state) {
    std::string text(state.active ? Script::ACTIVE : Script::INACTIVE);
    if (state.interactable) {
        text += " ";
        text += *state.interactable ? Script::INTERACTABLE : Script::NOT_INTERACTABLE;
    }
    return text;
}

void ExpectEqual(std::string_view command, std::string_view subject, const std::string& expected,
                 const std::string& actual) {
    if (expected != actual) {
        throw CommandFailed(std::string(command) + " " + std::string(subject) + ": expected " +
                            Quoted(OneLine(expected)) + ", actual " + Quoted(OneLine(actual)));
    }
}

}  // namespace

// Members are set in the order the class declares them: game_ comes first, because the others read
// it and the parameter has been moved from. frameTicks_ has to come out above zero, as FramesFor
// divides by it. The callback keeps this, so the runner must stay at its address.
ScriptRunner::ScriptRunner(Game game, std::ostream& out)
    : game_(std::move(game)),
      frameTicks_(engine::Time::SecondsToTicks(game_.frameSeconds)),
      automation_(game_.ui, [this] { StepFrame(); }),
      out_(out) {}

void ScriptRunner::Run(const Script& script) {
    StepFrame();
    for (const Script::Line& line : script.lines) {
        try {
            // The lambda is instantiated for each command type in the variant, so a new type
            // without a fitting Execute overload does not compile.
            std::visit([this](const auto& command) { Execute(command); }, line.command);
        } catch (const CommandFailed& failure) {
            throw ScriptError(script.source + ":" + std::to_string(line.number) + ": " +
                              failure.what());
        } catch (const engine::UiAutomationError& failure) {
            throw ScriptError(script.source + ":" + std::to_string(line.number) + ": " +
                              failure.what());
        }
    }
}

void ScriptRunner::Execute(const Script::Click& command) {
    automation_.Click(command.path);
}

void ScriptRunner::Execute(const Script::ClickIfUsable& command) {
    // The active test comes first, so the state is read only for an object that was found. One
    // that reports no interactable value counts as usable.
    if (IsActive(command.path) && automation_.ReadState(command.path).interactable.value_or(true)) {
        automation_.Click(command.path);
    }
}

void ScriptRunner::Execute(const Script::Drag& command) {
    automation_.DragBy(command.path, command.offset);
}

void ScriptRunner::Execute(const Script::DragIfActive& command) {
    if (IsActive(command.path)) {
        automation_.DragBy(command.path, command.offset);
    }
}

void ScriptRunner::Execute(const Script::StepFrames& command) {
    StepFrames(command.frames);
}

void ScriptRunner::Execute(const Script::StepSeconds& command) {
    StepFrames(FramesFor(command.seconds));
}

void ScriptRunner::Execute(const Script::MoveClock& command) {
    // No frame is stepped, so the world first runs with the new time at its next step.
    game_.clock.AdvanceSeconds(command.seconds);
}

void ScriptRunner::Execute(const Script::WaitFor& command) {
    const std::int64_t limit = FramesFor(command.limitSeconds);
    // The object is looked for before the limit is tested, so one that appears in the last allowed
    // frame still counts. With a limit of 2, the path is checked after 0, 1 and 2 frames, and only
    // the third miss throws.
    for (std::int64_t waited = 0; !IsActive(command.path); ++waited) {
        if (waited == limit) {
            std::ostringstream seconds;
            seconds << command.limitSeconds;
            throw CommandFailed("wait: nothing active at " + Quoted(command.path) + " after " +
                                seconds.str() + " seconds of game time");
        }
        StepFrames(1);
    }
    // One frame more: what became active late in a frame starts only in the next one, and
    // input for it must not arrive before its components have started.
    StepFrames(1);
}

void ScriptRunner::Execute(const Script::WaitUntilGone& command) {
    const std::int64_t limit = FramesFor(command.limitSeconds);
    // A path without an object counts as gone, so this can end without stepping a frame. A limit
    // of 0 makes it a check of the present state.
    for (std::int64_t waited = 0; IsActive(command.path); ++waited) {
        if (waited == limit) {
            std::ostringstream seconds;
            seconds << command.limitSeconds;
            throw CommandFailed("wait-gone: still active at " + Quoted(command.path) + " after " +
                                seconds.str() + " seconds of game time");
        }
        StepFrames(1);
    }
}

void ScriptRunner::Execute(const Script::PrintText& command) {
    Print(OneLine(automation_.ReadText(command.path)));
}

void ScriptRunner::Execute(const Script::PrintState& command) {
    Print(StateText(automation_.ReadState(command.path)));
}

void ScriptRunner::Execute(const Script::PrintRotation& command) {
    const glm::vec3 forward = automation_.Find(command.path).GetTransform().Forward();
    const auto degrees = [](float radians) {
        return std::to_string(static_cast<int>(std::lround(glm::degrees(radians))));
    };
    // Yaw is 0 when facing -z and grows towards -x: a forward of (-1, 0, 0) gives atan2(1, 0),
    // printed as 90. Pitch is positive when looking down: a forward y of -0.5 is printed as 30.
    const float yaw = std::atan2(-forward.x, -forward.z);
    // Rounding can leave the component slightly beyond 1, where asin would return NaN.
    const float pitch = std::asin(std::clamp(-forward.y, -1.0f, 1.0f));
    Print("yaw " + degrees(yaw) + " pitch " + degrees(pitch));
}

void ScriptRunner::Execute(const Script::PrintSave& command) {
    Print(OneLine(SavedValue(command.key)));
}

void ScriptRunner::Execute(const Script::ExpectText& command) {
    ExpectEqual("expect-text", command.path, command.text, automation_.ReadText(command.path));
}

void ScriptRunner::Execute(const Script::ExpectState& command) {
    ExpectEqual("expect-state", command.path, StateText(command.state),
                StateText(automation_.ReadState(command.path)));
}

void ScriptRunner::Execute(const Script::ExpectSave& command) {
    // Tested here and not left to SavedValue, so that the message can name the expected value.
    if (!game_.preferences.Has(command.key)) {
        throw CommandFailed("expect-save " + command.key + ": expected " +
                            Quoted(OneLine(command.value)) + ", but nothing is saved under it");
    }
    ExpectEqual("expect-save", command.key, command.value, SavedValue(command.key));
}

void ScriptRunner::Execute(const Script::ExpectSaveAtLeast& command) {
    const std::string saved = SavedValue(command.key);
    BigNumber amount;
    // Only the saved text is parsed inside the try. The minimum must already be a valid amount, as
    // a FormatError from it would not become a CommandFailed.
    try {
        amount = BigNumber::Parse(saved);
    } catch (const FormatError&) {
        throw CommandFailed("expect-save-at-least " + command.key + ": " + Quoted(OneLine(saved)) +
                            " is not an amount");
    }
    if (amount < BigNumber::Parse(command.minimum)) {
        throw CommandFailed("expect-save-at-least " + command.key + ": expected at least " +
                            command.minimum + ", actual " + saved);
    }
}

// The game hands the runner its store as a PreferenceStore; only a save in a file has a file to
// compare with.
void ScriptRunner::Execute(const Script::ExpectSaveFile&) {
    const auto* file = dynamic_cast<const engine::SqlitePreferenceStore*>(&game_.preferences);
    if (file == nullptr) {
        throw CommandFailed("expect-save-file: this game keeps no save file");
    }
    std::map<std::string, std::string, std::less<>> held;
    try {
        held = file->ReadFileValues();
    } catch (const engine::PreferenceStoreError& failure) {
        throw CommandFailed(std::string("expect-save-file: ") + failure.what());
    }
    // With no entries the loop below would pass without comparing anything, so this case fails by
    // itself.
    if (held.empty()) {
        throw CommandFailed("expect-save-file: the save file holds nothing");
    }
    // The map is sorted by key, so the first mismatch reported does not depend on the order in the
    // file. Keys that only the game holds are not compared.
    for (const auto& [key, value] : held) {
        if (!game_.preferences.Has(key)) {
            throw CommandFailed("expect-save-file " + key + ": the file holds " +
                                Quoted(OneLine(value)) + ", the game nothing");
        }
        const std::string current = game_.preferences.Get(key);
        if (current != value) {
            throw CommandFailed("expect-save-file " + key + ": the file holds " +
                                Quoted(OneLine(value)) + ", the game " + Quoted(OneLine(current)));
        }
    }
}

void ScriptRunner::Execute(const Script::Echo& command) {
    Print(OneLine(command.text));
}

void ScriptRunner::StepFrame() {
    // The clock moves first, so code that reads it during the step sees this frame's time.
    game_.clock.Advance(frameTicks_);
    game_.ui.GetWorld().Step(game_.frameSeconds);
}

void ScriptRunner::StepFrames(std::int64_t frames) {
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        // Asked before each frame, so a stop never cuts a frame in half. An empty function is
        // skipped, because calling it would throw. Frames the automation requests go straight to
        // StepFrame and do not pass this test.
        if (game_.stopRequested && game_.stopRequested()) {
            throw CommandFailed("stopped by a signal before the end of the script");
        }
        StepFrame();
    }
}

std::int64_t ScriptRunner::FramesFor(double seconds) const {
    const std::int64_t ticks = engine::Time::SecondsToTicks(seconds);
    // Rounds up: with 4 ticks to a frame, 10 ticks give (10 + 3) / 4 = 3 frames and 8 ticks give
    // 11 / 4 = 2. Zero seconds give no frames.
    return (ticks + frameTicks_ - 1) / frameTicks_;
}

bool ScriptRunner::IsActive(std::string_view path) const {
    const engine::GameObject* object = game_.ui.GetWorld().GetScenes().FindAtPath(path);
    // A path that leads nowhere is simply inactive, so the waits can poll for an object that does
    // not exist yet.
    return object != nullptr && object->ActiveInHierarchy();
}

std::string ScriptRunner::SavedValue(const std::string& key) const {
    if (!game_.preferences.Has(key)) {
        throw CommandFailed("nothing is saved under " + key);
    }
    return game_.preferences.Get(key);
}

void ScriptRunner::Print(const std::string& line) {
    out_ << line << '\n';
    // Flushed line by line, so a program reading the output gets each result while the script is
    // still running.
    out_.flush();
}

}  // namespace tankyard
