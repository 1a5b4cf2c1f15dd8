/*
 * Exercises routines, which are coroutines that a component starts and the world resumes, by
 * stepping a headless world frame by frame. Runner supplies the coroutine bodies: they note
 * "label@frame" in its steps, and most hold a guard that counts living coroutine frames, so a test
 * can check both when a body ran and whether it was destroyed. The shared fixture steps once
 * during set-up, so its tests begin in frame 1. They then start routines, step, and compare the
 * notes, the handles and the count.
 */
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/HeadlessWorld.h"
#include "support/ErrorLog.h"

namespace tankyard::engine {
namespace {

using ::testing::ElementsAre;

// The two waits that may end soonest.
enum class ShortWait { NextFrame, ZeroSeconds };

// Counts how many routine frames are alive, so tests can see that stopped routines were
// destroyed and not just forgotten.
struct FrameGuard {
    explicit FrameGuard(int& alive) : alive_(alive) { ++alive_; }
    ~FrameGuard() { --alive_; }
    // An implicit copy would lower the counter when destroyed without ever having raised it.
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    int& alive_;
};

// Runs routines on demand and writes "label@frame" when each step of them runs.
class Runner : public Component {
public:
    std::vector<std::string> steps;
    int aliveFrames = 0;
    // Where the frames count themselves; tests point it outside when the runner may die first.
    int* aliveCounter = &aliveFrames;

    std::uint64_t Frame() const { return GetWorld().GetTime().FrameCount(); }
    void Note(const std::string& label) { steps.push_back(label + "@" + std::to_string(Frame())); }

    // The guard is a local of the coroutine, so it is released both when the body runs to its end
    // and when the suspended frame is destroyed from outside.
    Routine WaitSeconds(double seconds) {
        FrameGuard guard(*aliveCounter);
        Note("begin");
        co_await WaitForSeconds{seconds};
        Note("end");
    }

    // Never ends by itself, so its guard goes away only when something else destroys the frame.
    // The label is taken by value because the body reads it again after the caller's argument is
    // gone; a reference would dangle after the first wait.
    Routine EveryFrame(std::string label) {
        FrameGuard guard(*aliveCounter);
        while (true) {
            Note(label);
            co_await NextFrame{};
        }
    }

    Routine StopsEverything() {
        FrameGuard guard(*aliveCounter);
        co_await NextFrame{};
        Note("stopping");
        StopAllRoutines();
        Note("after stop");
    }

    // The wait comes first so that the exception leaves the body while the world is resuming it,
    // and not inside the caller's StartRoutine.
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }

    Routine WaitOnce(ShortWait wait) {
        FrameGuard guard(*aliveCounter);
        Note("begin");
        if (wait == ShortWait::NextFrame) {
            co_await NextFrame{};
        } else {
            // A wait of zero must still give up the rest of this frame; the tests expect the same
            // notes from both branches.
            co_await WaitForSeconds{0};
        }
        Note("end");
    }

    // Starts WaitOnce in the routine phase of the next frame.
    Routine StartsWaitOnce(ShortWait wait) {
        co_await NextFrame{};
        // This start happens while routines are being resumed, so the new routine must not be
        // picked up again in the same frame.
        StartRoutine(WaitOnce(wait));
    }

    // Runs once in the next Update, so a test can act inside a frame.
    std::function<void()> inNextUpdate;

protected:
    void Update() override {
        if (inNextUpdate) {
            // The member is cleared before the function is called, so the function runs once and
            // could set a new one for a later frame.
            std::exchange(inNextUpdate, nullptr)();
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless.LoadStartupScene(
                "Start", [](Scene& scene) { scene.CreateRoot("Runner").AddComponent<Runner>(); });
        headless.Step();
        runner = headless.FindObjectOfType<Runner>();
    }

    HeadlessWorld headless;
    // Points into the world and would dangle once its object is destroyed; the tests that destroy
    // a runner watch it through an ObjectRef.
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, StartRunsTheBodyUpToItsFirstWait) {
    RoutineHandle handle = runner->StartRoutine(runner->WaitSeconds(1));
    // No frame has been stepped since the start, so this note was written inside StartRoutine
    // itself.
    EXPECT_THAT(runner->steps, ElementsAre("begin@1"));
    EXPECT_TRUE(runner->IsRoutineRunning(handle));
}

TEST_F(RoutineTest, NextFrameResumesInTheFollowingFrameOnly) {
    runner->StartRoutine(runner->EveryFrame("tick"));
    headless.Step(2);
    // A start in frame 1 and two steps give exactly three notes. A routine resumed twice in one
    // frame would show a repeated number.
    EXPECT_THAT(runner->steps, ElementsAre("tick@1", "tick@2", "tick@3"));
}

struct WaitCase {
    double waitSeconds;
    double frameSeconds;
    std::uint64_t resumeFrame;  // counted from the frame that started the wait

    // GoogleTest finds this by argument-dependent lookup and uses it to describe the row; without
    // it the row would be printed as raw bytes.
    friend void PrintTo(const WaitCase& row, std::ostream* out) {
        *out << "wait " << row.waitSeconds << " s in frames of " << row.frameSeconds << " s";
    }
};

class WaitForSecondsTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitForSecondsTest, ResumesInTheFirstFrameThatReachesTheTarget) {
    const WaitCase c = GetParam();
    RoutineHandle handle = runner->StartRoutine(runner->WaitSeconds(c.waitSeconds));
    const std::uint64_t startFrame = runner->Frame();

    // Stops one frame short of the expected one. With frames of 0.3 s the loop runs three times,
    // reaching 0.9 s, and the step after it passes 1 s. When resumeFrame is 1 the loop does not
    // run at all.
    for (std::uint64_t i = 1; i < c.resumeFrame; ++i) {
        headless.Step(1, c.frameSeconds);
    }
    EXPECT_TRUE(runner->IsRoutineRunning(handle)) << "resumed too early";
    headless.Step(1, c.frameSeconds);

    EXPECT_FALSE(runner->IsRoutineRunning(handle));
    // In the row with 0.3 s the wait starts in frame 1 and resumeFrame is 4, so the last note is
    // "end@5".
    EXPECT_EQ(runner->steps.back(), "end@" + std::to_string(startFrame + c.resumeFrame));
}

// Adding 0.1 ten times to zero in double gives slightly less than 1, so a wait that compared such
// a plain sum with its target would resume in the eleventh frame and fail the first row.
INSTANTIATE_TEST_SUITE_P(
        Waits, WaitForSecondsTest,
        ::testing::Values(WaitCase{1.0, 0.1, 10},         // ten frames of 0.1 s are exactly 1 s
                          WaitCase{1.0, 1.0 / 60.0, 60},  // the usual frame rate
                          WaitCase{1.0, 0.3, 4},          // overshoots, never prorated
                          WaitCase{0.0, 0.1, 1},          // a zero wait still yields one frame
                          WaitCase{-5.0, 0.1, 1},         // so does a negative one
                          WaitCase{1.0, 5.0, 1}),         // one long frame covers the wait
        [](const auto& info) { return "Case" + std::to_string(info.index); });

enum class Starter { Update, Routine };

struct InFrameWaitCase {
    // Becomes part of the test's name, so it must be unique among the rows and hold nothing but
    // letters, digits and underscores.
    const char* name;
    Starter starter;
    ShortWait wait;
};

class InFrameWaitTest : public RoutineTest,
                        public ::testing::WithParamInterface<InFrameWaitCase> {};

TEST_P(InFrameWaitTest, WaitStartedInsideAFrameResumesInTheNextFrameNotInThatOne) {
    const InFrameWaitCase c = GetParam();
    switch (c.starter) {
        case Starter::Update:
            runner->inNextUpdate = [this, wait = c.wait] {
                runner->StartRoutine(runner->WaitOnce(wait));
            };
            break;
        case Starter::Routine:
            runner->StartRoutine(runner->StartsWaitOnce(c.wait));
            break;
    }
    // Both starters act in the first of these frames: the function runs in the Update of frame 2,
    // and the starting routine resumes from its own wait in frame 2. The wait begun there ends in
    // frame 3; one that was checked again in its own frame would leave "end@2".
    headless.Step(2);
    EXPECT_THAT(runner->steps, ElementsAre("begin@2", "end@3"));
    // StartsWaitOnce holds no guard, so this counts the frame of WaitOnce alone.
    EXPECT_EQ(runner->aliveFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(
        Starts, InFrameWaitTest,
        ::testing::Values(
                InFrameWaitCase{"NextFrameFromUpdate", Starter::Update, ShortWait::NextFrame},
                InFrameWaitCase{"ZeroSecondsFromUpdate", Starter::Update, ShortWait::ZeroSeconds},
                InFrameWaitCase{"NextFrameFromARoutine", Starter::Routine, ShortWait::NextFrame},
                InFrameWaitCase{"ZeroSecondsFromARoutine", Starter::Routine,
                                ShortWait::ZeroSeconds}),
        [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, InfiniteWaitNeverResumes) {
    RoutineHandle handle =
            runner->StartRoutine(runner->WaitSeconds(std::numeric_limits<double>::infinity()));
    // Ten frames of 1e9 s ask for 1e10 s, more than three hundred years of play.
    headless.Step(10, 1e9);
    EXPECT_TRUE(runner->IsRoutineRunning(handle));
}

TEST_F(RoutineTest, WaitsDoNotElapseWhileTheApplicationIsPaused) {
    RoutineHandle handle = runner->StartRoutine(runner->WaitSeconds(1));
    headless.GetWorld().SetApplicationPaused(true);
    headless.Step(600);
    EXPECT_TRUE(runner->IsRoutineRunning(handle));

    // The pause holds the wait back without dropping it: one second stepped afterwards is enough
    // to end it.
    headless.GetWorld().SetApplicationPaused(false);
    headless.StepSeconds(1);
    EXPECT_FALSE(runner->IsRoutineRunning(handle));
}

TEST_F(RoutineTest, StopByHandleDestroysThatRoutineOnly) {
    RoutineHandle first = runner->StartRoutine(runner->EveryFrame("first"));
    RoutineHandle second = runner->StartRoutine(runner->EveryFrame("second"));
    runner->StopRoutine(first);
    headless.Step();

    // StopRoutine also empties the handle it is given, so the caller keeps no reference to the
    // destroyed routine.
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_TRUE(runner->IsRoutineRunning(second));
    EXPECT_EQ(runner->aliveFrames, 1);
    EXPECT_THAT(runner->steps, ElementsAre("first@1", "second@1", "second@2"));
}

TEST_F(RoutineTest, StoppingAnEndedRoutineDoesNothing) {
    RoutineHandle ended = runner->StartRoutine(runner->WaitSeconds(0));
    RoutineHandle other = runner->StartRoutine(runner->EveryFrame("other"));
    headless.Step();
    ASSERT_FALSE(runner->IsRoutineRunning(ended));

    // Neither a handle whose routine has run to its end nor one that never had a routine may
    // affect the routine that is still running.
    runner->StopRoutine(ended);
    RoutineHandle empty;
    runner->StopRoutine(empty);

    EXPECT_TRUE(runner->IsRoutineRunning(other));
}

TEST_F(RoutineTest, RoutineMayStopAllRoutinesOfItsComponentIncludingItself) {
    // The order of the starts matters: this routine is resumed first in frame 2, so its second
    // note comes before the stop.
    RoutineHandle ticking = runner->StartRoutine(runner->EveryFrame("tick"));
    RoutineHandle stopper = runner->StartRoutine(runner->StopsEverything());
    headless.Step(3);

    EXPECT_FALSE(runner->IsRoutineRunning(ticking));
    EXPECT_FALSE(runner->IsRoutineRunning(stopper));
    EXPECT_EQ(runner->aliveFrames, 0);
    // The stopper runs on to its next suspension point before its frame is destroyed.
    EXPECT_THAT(runner->steps, ElementsAre("tick@1", "tick@2", "stopping@2", "after stop@2"));
}

enum class Ending { Deactivate, DeactivateParent, DestroyObject, DestroyComponent };

void PrintTo(Ending ending, std::ostream* out) {
    // Indexed by the enumerator's value, so the names must stay in the order of the enum.
    constexpr const char* NAMES[] = {"Deactivate", "DeactivateParent", "DestroyObject",
                                     "DestroyComponent"};
    *out << NAMES[static_cast<int>(ending)];
}

// Goes through PrintTo above, so the test's name and its printed parameter agree.
std::string EndingName(const ::testing::TestParamInfo<Ending>& info) {
    return ::testing::PrintToString(info.param);
}

class RoutineEndingTest : public ::testing::TestWithParam<Ending> {};

TEST_P(RoutineEndingTest, RoutinesEndWithTheirObjectsActivityOrLife) {
    HeadlessWorld headless;
    headless.LoadStartupScene("Start", [](Scene& scene) {
        scene.CreateRoot("Parent").CreateChild("Runner").AddComponent<Runner>();
    });
    headless.Step();
    Runner& runner = *headless.FindObjectOfType<Runner>();
    int aliveFrames = 0;
    // Must come before the start, because a guard binds to whichever counter is set when its body
    // begins. Changing the pointer later would not move a guard that already exists.
    runner.aliveCounter = &aliveFrames;
    RoutineHandle handle = runner.StartRoutine(runner.EveryFrame("tick"));
    ASSERT_EQ(aliveFrames, 1);
    const ObjectRef<Runner> runnerRef(runner);

    switch (GetParam()) {
        case Ending::Deactivate:
            runner.GetGameObject().SetActive(false);
            break;
        case Ending::DeactivateParent:
            headless.Find("Parent")->SetActive(false);
            break;
        case Ending::DestroyObject:
            runner.Destroy(runner.GetGameObject());
            break;
        case Ending::DestroyComponent:
            runner.Destroy(runner);
            break;
    }
    headless.Step(3);

    // The runner can be asked only while it exists. In the destroying cases the outside counter
    // and the world's own count have to show that the routine is gone. The single step is the note
    // from the start; none of the three later frames may add one.
    if (const Runner* alive = runnerRef.Get()) {
        EXPECT_FALSE(alive->IsRoutineRunning(handle));
        EXPECT_EQ(alive->steps.size(), 1U);
    }
    EXPECT_EQ(aliveFrames, 0);
    EXPECT_EQ(headless.GetWorld().GetRoutines().RunningCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Endings, RoutineEndingTest,
                         ::testing::Values(Ending::Deactivate, Ending::DeactivateParent,
                                           Ending::DestroyObject, Ending::DestroyComponent),
                         EndingName);

// Unlike deactivating the object, which ends its routines.
TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning) {
    RoutineHandle handle = runner->StartRoutine(runner->EveryFrame("tick"));
    runner->SetEnabled(false);
    headless.Step();
    EXPECT_TRUE(runner->IsRoutineRunning(handle));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithALogLineAndOthersGoOn) {
    // Started first, so the healthy routine is still waiting for its turn when the exception is
    // thrown in frame 2.
    RoutineHandle failing = runner->StartRoutine(runner->Throws());
    RoutineHandle healthy = runner->StartRoutine(runner->EveryFrame("tick"));
    headless.Step(2);

    EXPECT_FALSE(runner->IsRoutineRunning(failing));
    EXPECT_TRUE(runner->IsRoutineRunning(healthy));
    ExpectErrorLog("on 'Runner': routine failed");
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    runner->GetGameObject().SetActive(false);
    RoutineHandle handle = runner->StartRoutine(runner->WaitSeconds(1));

    // The refusal shows as an empty handle and a warning, not as an exception, and leaves no
    // coroutine frame behind.
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_EQ(runner->aliveFrames, 0);
    EXPECT_TRUE(headless.GetLogSink().Contains(LogLevel::Warning, "its object is inactive"));
}

}  // namespace
}  // namespace tankyard::engine
