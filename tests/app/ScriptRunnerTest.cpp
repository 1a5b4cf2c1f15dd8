/*
 * Runs short scripts against a small UI scene and compares what comes back: the printed lines, or
 * the message a script stopped with. The fixture builds the scene; its Run methods parse a text,
 * hand a runner the scene's UI and clock, a save and a fixed frame length, and return the output
 * as one string. Other effects come back through the scene's components, which write taps into the
 * in-memory save or keep drag positions. Scene, save and engine time last for one test, so a
 * second Run in it goes on where the first left off.
 */
#include "app/ScriptRunner.h"

#include "app/ScriptError.h"
#include "app/ScriptParser.h"
#include "engine/Time.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/UiTestScene.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include <glm/gtc/quaternion.hpp>

namespace tankyard {
namespace {

using engine::GameObject;
using engine::test::UiTestScene;
using ::testing::ElementsAre;

// The step handed to the runner. At this rate the half second before Late appears is about 30
// frames.
constexpr double FRAME_SECONDS = 1.0 / 60.0;

// Counts taps into the save, but only from its Start on, as the game's screens do, which bind
// their buttons when they start.
class TapCounter final : public engine::Component, public engine::IPointerClickHandler {
public:
    explicit TapCounter(engine::PreferenceStore& preferences) : preferences(preferences) {}

    void Start() override { started = true; }
    void OnPointerClick(const engine::PointerEventData&) override {
        // A click that comes before Start is dropped, not kept for later, so it leaves "TAPS"
        // unset.
        if (started) {
            // The count rises before it is written, so the first tap saves "1". The write happens
            // within the click, so a save line right after it reads the new value.
            preferences.Set("TAPS", std::to_string(++taps));
        }
    }

private:
    engine::PreferenceStore& preferences;
    bool started = false;
    int taps = 0;
};

// Activates its target once half a second of engine time has passed.
class ShowLater final : public engine::Component {
public:
    explicit ShowLater(GameObject& target) : target(target) {}

    void Update() override {
        // This reads engine time, not the clock, so a script's clock line cannot bring it forward.
        // The condition stays true afterwards, and later updates set the target active again.
        if (GetWorld().GetTime().ElapsedSeconds() >= 0.5) {
            target.SetActive(true);
        }
    }

private:
    GameObject& target;
};

class DragRecorder final : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler {
public:
    // Keeps where the pointer went down, not where it was when the drag was recognised.
    void OnBeginDrag(const engine::PointerEventData& data) override { begin = data.pressPosition; }
    // Deltas are summed, so the result is the whole offset however many events a drag is split
    // into. Nothing resets it: a second drag in the same test would add to the first.
    void OnDrag(const engine::PointerEventData& data) override { moved += data.delta; }

    glm::vec2 begin{0.0f};
    glm::vec2 moved{0.0f};
};

// On a 540 x 960 canvas:
//   Tap (0,0 200x100) counts taps into "TAPS" from its Start on; its Label says "Tap\nhere";
//   Covered (0,200 200x100) lies under the Blocker image (0,150 540x200);
//   Locked (300,0 200x100) is a button that is not interactable;
//   Late (300,400 200x100) is inactive until half a second has passed;
//   Pad (0,700 540x260) records drags.
class ScriptRunnerTest : public testing::Test {
protected:
    ScriptRunnerTest() {
        GameObject& canvas = scene.Canvas();
        GameObject& tap = UiTestScene::Widget(canvas, "Tap", {0, 0, 200, 100});
        tap.AddComponent<engine::Image>();
        // Taps on this widget show up in the save and not in scene.Clicks(), so a test can click
        // it and still expect Clicks() to be empty.
        tap.AddComponent<TapCounter>(preferences);
        UiTestScene::Widget(tap, "Label", {0, 0, 200, 100})
                .AddComponent<engine::Text>()
                .SetText("Tap\nhere");
        scene.ClickableButton(canvas, "Covered", {0, 200, 200, 100});
        // Spans y 150 to 350: it hides all of Covered (200 to 300) and leaves Tap and Locked (0 to
        // 100) free.
        UiTestScene::Widget(canvas, "Blocker", {0, 150, 540, 200}).AddComponent<engine::Image>();
        scene.ClickableButton(canvas, "Locked", {300, 0, 200, 100})
                .GetComponent<engine::Button>()
                ->SetInteractable(false);
        GameObject& late = UiTestScene::Widget(canvas, "Late", {300, 400, 200, 100});
        late.SetActive(false);
        // Sits on the canvas, which stays active, and not on Late, which starts inactive and has
        // to be woken from outside.
        canvas.AddComponent<ShowLater>(late);
        GameObject& pad = UiTestScene::Widget(canvas, "Pad", {0, 700, 540, 260});
        pad.AddComponent<engine::Image>();
        recorder = &pad.AddComponent<DragRecorder>();
    }

    // Runs the script; returns what it printed, or the message it stopped with.
    std::string Run(const std::string& text) { return RunWithSave(text, preferences); }

    // The same with the save the runner reads, which the taps do not write.
    std::string RunWithSave(const std::string& text, engine::PreferenceStore& save) {
        std::istringstream input(text);
        // Parsing stands outside the try block, so an exception from it leaves Run and fails the
        // test instead of coming back as a "failed: " text.
        const Script script = ScriptParser::Parse(input, "test.txt");
        std::ostringstream out;
        ScriptRunner runner({scene.Ui(), scene.World().GetClock(), save, FRAME_SECONDS,
                             [this] {
                                 // With stopAfterFrames at 5, the first five questions are
                                 // answered false and the sixth true. The count is not reset
                                 // between two runs in one test.
                                 return ++framesAsked > stopAfterFrames;
                             }},
                            out);
        try {
            runner.Run(script);
        } catch (const ScriptError& failure) {
            // What was printed before the failure stays in front of the message, so a test can see
            // how far the script got.
            return out.str() + "failed: " + failure.what();
        }
        return out.str();
    }

    // Engine time moves only with frames here, so dividing this by the ticks of one frame tells
    // how many frames a script took.
    std::int64_t EngineTicks() { return scene.World().GetWorld().GetTime().ElapsedTicks(); }

    // Members are destroyed in reverse order, so preferences goes before the scene. TapCounter
    // holds a reference to it and must not use it while the scene is being torn down.
    UiTestScene scene;
    engine::MemoryPreferenceStore preferences;
    DragRecorder* recorder = nullptr;
    int framesAsked = 0;
    int stopAfterFrames = 1'000'000;
};

TEST_F(ScriptRunnerTest, AClickOnTheFirstLineReachesAScreenThatBindsWhenItStarts) {
    // TapCounter ignores clicks before its Start, so "1" shows that the runner steps a frame
    // before it carries out the first line.
    EXPECT_EQ(Run("click Canvas/Tap\nsave TAPS\n"), "1\n");
}

TEST_F(ScriptRunnerTest, ClicksTakeThePlayersInputPathSoWhatIsOnTopTakesThem) {
    // Neither of the first two clicks stops the script: a covered button and one that is not
    // interactable just get no click. A missing or inactive object would end the run instead.
    EXPECT_EQ(Run("click Canvas/Covered\nclick Canvas/Locked\nclick Canvas/Tap\nsave TAPS\n"),
              "1\n");
    EXPECT_TRUE(scene.Clicks().empty());
}

TEST_F(ScriptRunnerTest, PrintsTextsStatesAndSavedValuesOneLineEach) {
    preferences.Set("AUDIO_SETTINGS", "False;True");
    // The line break in the label is printed as a backslash and an n, which keeps each result on
    // one line. Tap has no Button, so its state is plain "active"; Locked has one and gets a
    // second word.
    EXPECT_EQ(Run("text Canvas/Tap\n"
                  "state Canvas/Tap\n"
                  "state Canvas/Locked\n"
                  "state Canvas/Late\n"
                  "save AUDIO_SETTINGS\n"
                  "echo minute 7\n"),
              "Tap\\nhere\nactive\nactive not-interactable\ninactive\nFalse;True\nminute 7\n");
}

// What is gone, inactive or not interactable is passed by without a frame; what is there is
// clicked as "click" does, so a blocker on top still takes the click.
TEST_F(ScriptRunnerTest, ClickIfClicksOnlyWhatIsThereAndUsable) {
    EXPECT_EQ(Run("click-if Canvas/Nope\n"
                  "click-if Canvas/Late\n"
                  "click-if Canvas/Locked\n"
                  "click-if Canvas/Covered\n"
                  "click-if Canvas/Tap\n"
                  "save TAPS\n"),
              "1\n");
    EXPECT_TRUE(scene.Clicks().empty());
    // One frame before the first line, then one each for the clicks on Covered and Tap. The three
    // lines passed by add none.
    EXPECT_EQ(EngineTicks(), 3 * engine::Time::SecondsToTicks(FRAME_SECONDS));
}

// Amounts compare as numbers, not as texts: "9" is below "10", and a cash balance beyond what
// 64 bits hold still compares.
TEST_F(ScriptRunnerTest, ExpectSaveAtLeastComparesAmounts) {
    const struct {
        const char* saved;
        const char* minimum;
        bool holds;
    } cases[] = {{"10", "9", true},
                 {"9", "10", false},
                 {"8300", "8300", true},
                 {"8300.5", "8300.49", true},
                 {"0", "-1", true},
                 {"123456789012345678901234567890", "123456789012345678901234567889.99", true},
                 {"123456789012345678901234567890", "123456789012345678901234567891", false}};
    // The fraction case would fail if the digits after the point were compared as whole numbers, 5
    // against 49. The 30-digit cases need exact arithmetic: as doubles, the values ending in 890
    // and 891 round to the same number, and the last case would wrongly hold.
    for (const auto& [saved, minimum, holds] : cases) {
        preferences.Set("MONEY", saved);
        const std::string failure =
                "failed: test.txt:1: expect-save-at-least MONEY: expected at "
                "least " +
                std::string(minimum) + ", actual " + saved;
        // A check that holds prints nothing, so the expected output is empty.
        EXPECT_EQ(Run(std::string("expect-save-at-least MONEY ") + minimum + "\n"),
                  holds ? "" : failure)
                << saved << " against " << minimum;
    }
}

// The file is compared with the game's values between frames, when the last flush has written
// everything; a change not flushed is what the check finds.
TEST_F(ScriptRunnerTest, ExpectSaveFileComparesTheFileWithTheGame) {
    // Declared before the store, so the folder outlives it.
    const TemporaryFolder folder;
    engine::SqlitePreferenceStore save(folder.Path() / "prefs.sqlite3");
    EXPECT_EQ(RunWithSave("expect-save-file\n", save),
              "failed: test.txt:1: expect-save-file: the save file holds nothing");

    save.Set("MONEY", "8300");
    save.Set("CRYSTALS", "10");
    save.Flush();
    EXPECT_EQ(RunWithSave("expect-save-file\n", save), "");

    // Left unflushed on purpose: the file keeps 8300 while the game already reads 8400. CRYSTALS
    // still agrees and is not mentioned.
    save.Set("MONEY", "8400");
    EXPECT_EQ(RunWithSave("expect-save-file\n", save),
              "failed: test.txt:1: expect-save-file MONEY: the file holds \"8300\", the game "
              "\"8400\"");

    // Also unflushed, so the file still holds both keys and the game neither. Only one difference
    // is reported, the one for CRYSTALS, though MONEY differs too.
    save.DeleteAll();
    EXPECT_EQ(RunWithSave("expect-save-file\n", save),
              "failed: test.txt:1: expect-save-file CRYSTALS: the file holds \"10\", the game "
              "nothing");

    // This run uses the in-memory store, which has no file to compare with, and the check fails
    // instead of passing silently.
    EXPECT_EQ(Run("expect-save-file\n"),
              "failed: test.txt:1: expect-save-file: this game keeps no save file");
}

// A camera turned 30 degrees to the left of -Z and tilted 20 degrees down, and one turned right
// and looking up.
TEST_F(ScriptRunnerTest, PrintsWhereAnObjectLooks) {
    const struct {
        float yaw;
        float pitch;
        const char* printed;
    } cases[] = {{30, 20, "yaw 30 pitch 20\n"}, {-135, -10, "yaw -135 pitch -10\n"}};
    for (const auto& [yaw, pitch, printed] : cases) {
        GameObject& look = scene.Canvas().CreateChild("Look");
        // The right-hand factor applies first: tilt about the object's own X axis, then turn about
        // Y. A positive turn about X lifts -Z, so the pitch is negated to make a positive number
        // mean looking down. Yaw 30 swings -Z towards -X, which is left.
        look.GetTransform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                                        glm::angleAxis(glm::radians(-pitch), glm::vec3(1, 0, 0)));
        EXPECT_EQ(Run("rotation Canvas/Look\n"), printed);
        // Frees the path for the next case; otherwise two children named "Look" would answer to
        // "Canvas/Look".
        look.SetName("Looked");
    }
}

TEST_F(ScriptRunnerTest, FramesAndSecondsMoveBothTimesAndClockMovesTheClockAlone) {
    const std::int64_t clockAtStart = scene.World().GetClock().UtcNowTicks();
    const std::int64_t frameTicks = engine::Time::SecondsToTicks(FRAME_SECONDS);
    // The first frame, 3 frames, and the 6 frames that cover 0.1 s.
    EXPECT_EQ(Run("frames 3\nseconds 0.1\nclock +60\nclock -3600.5\n"), "");
    // The two clock lines take no frame and leave engine time alone. One frame's ticks are
    // multiplied by ten, not ten frames converted at once, so any rounding counts per frame.
    EXPECT_EQ(EngineTicks(), 10 * frameTicks);
    EXPECT_EQ(scene.World().GetClock().UtcNowTicks(), clockAtStart + 10 * frameTicks +
                                                              engine::Time::SecondsToTicks(60.0) -
                                                              engine::Time::SecondsToTicks(3600.5));
}

TEST_F(ScriptRunnerTest, DragMovesFromTheWidgetsCentreByTheOffset) {
    EXPECT_EQ(Run("drag Canvas/Pad 30 -40\n"), "");
    // Pad starts at (0,700) and measures 540 x 260, so its centre is (0 + 270, 700 + 130).
    EXPECT_EQ(recorder->begin, glm::vec2(270.0f, 830.0f));
    EXPECT_EQ(recorder->moved, glm::vec2(30.0f, -40.0f));
}

TEST_F(ScriptRunnerTest, DragIfDragsOnlyWhatIsThereAndActive) {
    EXPECT_EQ(Run("drag-if Canvas/Nope 10 10\ndrag-if Canvas/Late 10 10\ndrag-if Canvas/Pad 30 "
                  "-40\n"),
              "");
    EXPECT_EQ(recorder->moved, glm::vec2(30.0f, -40.0f));
    // One frame before the first line and one for the drag on Pad; the two lines passed by cost
    // nothing.
    EXPECT_EQ(EngineTicks(), 2 * engine::Time::SecondsToTicks(FRAME_SECONDS));
}

TEST_F(ScriptRunnerTest, WaitStepsUntilTheObjectIsActiveOrFailsAtItsLimit) {
    // A limit of 0.25 seconds is about 15 frames, well short of the half second at which Late
    // appears.
    EXPECT_EQ(Run("wait Canvas/Late 0.25\n"),
              "failed: test.txt:1: wait: nothing active at \"Canvas/Late\" after 0.25 seconds of "
              "game time");
    // The scene keeps the time the failed wait has used up, so Late appears partway through this
    // one, inside its limit of 1 second.
    EXPECT_EQ(Run("wait Canvas/Late 1\nstate Canvas/Late\n"), "active\n");
}

TEST_F(ScriptRunnerTest, AStopRequestEndsTheRunBetweenFrames) {
    stopAfterFrames = 5;
    EXPECT_EQ(Run("text Canvas/Tap\n\nframes 100\nclick Canvas/Tap\n"),
              "Tap\\nhere\nfailed: test.txt:3: stopped by a signal before the end of the script");
    EXPECT_FALSE(preferences.Has("TAPS"));
}

struct FailureCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    std::string line;
    std::string message;

    friend void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.line; }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one from ScriptRunnerTest.
class ScriptFailure : public ScriptRunnerTest, public testing::WithParamInterface<FailureCase> {};

// Every failure names the line and stops the script: the tap after it never happens.
TEST_P(ScriptFailure, StopsTheRunNamingTheLine) {
    preferences.Set("MONEY", "8300");
    preferences.Set("AUDIO_SETTINGS", "False;True");
    EXPECT_EQ(Run("frames 1\n" + GetParam().line + "\nclick Canvas/Tap\n"),
              "failed: test.txt:2: " + GetParam().message);
    EXPECT_FALSE(preferences.Has("TAPS"));
}

INSTANTIATE_TEST_SUITE_P(
        Lines, ScriptFailure,
        testing::Values(
                FailureCase{"TextDiffers", "expect-text Canvas/Tap \"Tap here\"",
                            "expect-text Canvas/Tap: expected \"Tap here\", actual "
                            "\"Tap\\nhere\""},
                FailureCase{"StateDiffers", "expect-state Canvas/Locked active interactable",
                            "expect-state Canvas/Locked: expected \"active interactable\", "
                            "actual \"active not-interactable\""},
                FailureCase{"SavedValueDiffers", "expect-save MONEY 8400",
                            "expect-save MONEY: expected \"8400\", actual \"8300\""},
                FailureCase{"NothingSavedToExpect", "expect-save CRYSTALS 10",
                            "expect-save CRYSTALS: expected \"10\", but nothing is saved under it"},
                FailureCase{"NothingSavedToPrint", "save CRYSTALS",
                            "nothing is saved under CRYSTALS"},
                FailureCase{"NothingSavedToCompare", "expect-save-at-least CRYSTALS 0",
                            "nothing is saved under CRYSTALS"},
                FailureCase{"SavedValueNotAnAmount", "expect-save-at-least AUDIO_SETTINGS 0",
                            "expect-save-at-least AUDIO_SETTINGS: \"False;True\" is not an "
                            "amount"},
                FailureCase{"UnknownPath", "click Canvas/Nope", "no object at \"Canvas/Nope\""},
                FailureCase{"InactiveObject", "click Canvas/Late",
                            "the object at \"Canvas/Late\" is inactive"},
                FailureCase{"NoTextThere", "text Canvas/Pad",
                            "no text at or below \"Canvas/Pad\""}),
        [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tankyard
