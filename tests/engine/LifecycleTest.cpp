/*
 * Pins down when component callbacks run within a frame and in what order. Recorders write their
 * callbacks into a shared journal; a test loads a scene, steps the world and compares the journal
 * with the expected lines, clearing it in between to look at one stretch of time. Hooks on the
 * Recorders change the tree from inside a frame. Together the tests show a frame as input, Start,
 * Update, routines and then destruction, with Awake and OnEnable running outside that sequence as
 * objects become active. Failing callbacks, pausing and the end of the world are covered as well.
 */
#include <algorithm>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/HeadlessWorld.h"
#include "engine/Recorder.h"
#include "support/ErrorLog.h"

namespace tankyard::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::Recorder;

class LifecycleTest : public ::testing::Test {
protected:
    // A start-up scene with one root per label, each carrying a Recorder.
    Scene& LoadScene(std::initializer_list<const char*> labels) {
        // Copying an initializer_list does not copy its elements, so the lambda relies on running
        // before the caller's statement ends, while the labels still exist.
        return headless.LoadStartupScene("Start", [this, labels](Scene& scene) {
            for (const char* label : labels) {
                scene.CreateRoot(label).AddComponent<Recorder>(journal, label);
            }
        });
    }

    // The path must name an existing object that carries a Recorder, since neither lookup is
    // checked. With several Recorders on one object, this gives the first one added.
    Recorder& RecorderOf(std::string_view path) {
        return *headless.Find(path)->GetComponent<Recorder>();
    }

    Journal journal;  // outlives the world, whose teardown still writes to it
    HeadlessWorld headless;
};

TEST_F(LifecycleTest, SceneObjectsAllAwakeBeforeAnyStartsAndStartPrecedesFirstUpdate) {
    LoadScene({"A", "B"});
    // Loading alone brings no Start. Awake and OnEnable run as a pair for A before B gets its
    // turn, so A.OnEnable cannot count on B being awake.
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));

    journal.clear();
    headless.Step(2);
    EXPECT_THAT(journal,
                ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.Update", "B.Update"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    LoadScene({"A"});
    GameObject& object = *headless.Find("A");
    // The size check lets the hook add a component in the first update only; without it the second
    // frame would add another one and put extra lines into the journal.
    RecorderOf("A").onUpdate = [&] {
        if (object.GetComponents<Recorder>().size() == 1) {
            object.AddComponent<Recorder>(journal, "Late");
        }
    };
    headless.Step();
    journal.clear();
    headless.Step();
    // Late starts ahead of A.Update because the Start phase covers the whole world before the
    // first Update of the frame.
    EXPECT_THAT(journal, ElementsAre("Late.Start", "A.Update", "Late.Update"));
}

// The frame phase in which a component is enabled.
enum class Phase { Input, Start, Update, Routines, Destruction };

// One row of the table: where in the frame the enabling happens, and what the component should
// then receive in that frame and the one after.
struct EnableCase {
    Phase phase;
    Journal enablingFrame;  // the component's callbacks in the frame that enables it
    Journal nextFrame;
};

class EnableDuringAFrameTest : public LifecycleTest,
                               public ::testing::WithParamInterface<EnableCase> {
protected:
    // Picks one component's lines out of the shared journal, keeping their order. The dot is part
    // of the prefix so that a label which merely begins with the same letters does not match.
    Journal LinesOf(const std::string& label) const {
        Journal lines;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(lines),
                     [&](const std::string& line) { return line.starts_with(label + "."); });
        return lines;
    }
};

// Turns the phase into the test's name suffix. NAMES is indexed by the enumerator's value, so it
// must keep the order of Phase.
std::string PhaseName(const ::testing::TestParamInfo<EnableCase>& info) {
    constexpr const char* NAMES[] = {"Input", "Start", "Update", "Routines", "Destruction"};
    return NAMES[static_cast<int>(info.param.phase)];
}

// The coroutine keeps a reference across the suspension, so the component must still exist when
// the next frame resumes it.
Routine EnableAfterAFrame(Component& component) {
    co_await NextFrame{};
    component.SetEnabled(true);
}

TEST_P(EnableDuringAFrameTest, StartsInThatFrameOnlyWhenEnabledBeforeTheStartPhase) {
    headless.LoadStartupScene("Start", [this](Scene& scene) {
        scene.CreateRoot("Trigger").AddComponent<Recorder>(journal, "Trigger");
        // Late is awakened by the load but stays disabled, which is why Late.Awake appears in none
        // of the expected rows.
        scene.CreateRoot("Late").AddComponent<Recorder>(journal, "Late").SetEnabled(false);
    });
    World& world = headless.GetWorld();
    Recorder& trigger = RecorderOf("Trigger");
    Recorder& late = RecorderOf("Late");
    const auto enableLate = [&late] {
        late.SetEnabled(true);
    };
    // Nothing is enabled yet: each case only arranges for the enabling to happen in its phase of
    // the coming Step.
    switch (GetParam().phase) {
        case Phase::Input:
            world.SetInputDispatcher([&](std::span<const PointerEvent>) { enableLate(); });
            // The dispatcher is called only in a frame with queued events, so one is needed to
            // trigger it; its content does not matter.
            world.QueuePointerEvent({PointerEventType::Down, {0.0f, 0.0f}, 0, {}});
            break;
        case Phase::Start:
            trigger.onStart = enableLate;
            break;
        case Phase::Update:
            trigger.onUpdate = enableLate;
            break;
        case Phase::Routines:
            trigger.StartRoutine(EnableAfterAFrame(late));
            break;
        case Phase::Destruction:
            trigger.onDestroy = enableLate;
            // The request is made before the frame but carried out at its end, so onDestroy runs
            // after the Start, Update and Routines phases.
            world.Destroy(trigger);
            break;
    }
    // Drops the lines from loading, so that the first comparison covers one frame.
    journal.clear();

    headless.Step();
    EXPECT_EQ(LinesOf("Late"), GetParam().enablingFrame);
    journal.clear();
    headless.Step();
    EXPECT_EQ(LinesOf("Late"), GetParam().nextFrame);
}

// Input comes before the Start phase, so there Late is enabled, started and updated in one frame.
// In the other rows Start waits for the next frame, and Update waits with it, because a component
// is not updated before it has started.
INSTANTIATE_TEST_SUITE_P(
        Phases, EnableDuringAFrameTest,
        ::testing::Values(
                EnableCase{Phase::Input,
                           {"Late.OnEnable", "Late.Start", "Late.Update"},
                           {"Late.Update"}},
                // A Start that enables another component does not make it start in its own phase.
                EnableCase{Phase::Start, {"Late.OnEnable"}, {"Late.Start", "Late.Update"}},
                EnableCase{Phase::Update, {"Late.OnEnable"}, {"Late.Start", "Late.Update"}},
                EnableCase{Phase::Routines, {"Late.OnEnable"}, {"Late.Start", "Late.Update"}},
                EnableCase{Phase::Destruction, {"Late.OnEnable"}, {"Late.Start", "Late.Update"}}),
        PhaseName);

TEST_F(LifecycleTest, InstantiatedTreeIsAwakeAndEnabledOnReturnAndStartsInTheNextStartPhase) {
    LoadScene({"Root"});
    // Root gets its Start out of the way here, so the later frame shows Start lines from the new
    // objects alone.
    headless.Step();
    const ObjectTemplate rowTemplate([this] {
        auto row = std::make_unique<GameObject>("Row");
        row->AddComponent<Recorder>(journal, "Row");
        row->CreateChild("Label").AddComponent<Recorder>(journal, "Label");
        return row;
    });
    journal.clear();

    Recorder* row = headless.GetWorld().Instantiate<Recorder>(rowTemplate, headless.Find("Root"));

    // An assertion rather than an expectation, because the lines below dereference the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->IsActiveAndEnabled());
    EXPECT_EQ(headless.Find("Root/Row/Label"), &row->GetGameObject().GetChild(0));
    // The tree wakes from the parent down, with Awake and OnEnable together for Row before Label,
    // and it has all happened before Instantiate returns.
    EXPECT_THAT(journal, ElementsAre("Row.Awake", "Row.OnEnable", "Label.Awake", "Label.OnEnable"));
    journal.clear();
    headless.Step();
    EXPECT_THAT(journal, ElementsAre("Row.Start", "Label.Start", "Root.Update", "Row.Update",
                                     "Label.Update"));
}

TEST_F(LifecycleTest, DeactivationDisablesTheWholeSubtreeAndReactivationEnablesWithoutNewStart) {
    headless.LoadStartupScene("Start", [this](Scene& scene) {
        GameObject& panel = scene.CreateRoot("Panel");
        panel.AddComponent<Recorder>(journal, "Panel");
        panel.CreateChild("Button").AddComponent<Recorder>(journal, "Button");
    });
    headless.Step();
    GameObject& panel = *headless.Find("Panel");
    journal.clear();

    panel.SetActive(false);
    headless.Step();
    // The button keeps its own active flag and is off only through the panel, which is what lets
    // reactivating the panel bring it back.
    EXPECT_FALSE(headless.Find("Panel/Button")->ActiveInHierarchy());
    EXPECT_TRUE(headless.Find("Panel/Button")->ActiveSelf());
    // The frame stepped after the deactivation adds no Update line.
    EXPECT_THAT(journal, ElementsAre("Panel.OnDisable", "Button.OnDisable"));

    journal.clear();
    panel.SetActive(true);
    headless.Step();
    EXPECT_THAT(journal,
                ElementsAre("Panel.OnEnable", "Button.OnEnable", "Panel.Update", "Button.Update"));
}

TEST_F(LifecycleTest, ComponentOfAnInactiveObjectSleepsUntilTheObjectIsActivated) {
    headless.LoadStartupScene("Start", [this](Scene& scene) {
        GameObject& window = scene.CreateRoot("Window");
        // Switched off before the component is added, so the load finds nothing to awaken and even
        // Awake is put off.
        window.SetActive(false);
        window.AddComponent<Recorder>(journal, "Window");
    });
    headless.Step();
    EXPECT_THAT(journal, IsEmpty());

    headless.Find("Window")->SetActive(true);
    headless.Step();
    EXPECT_THAT(journal,
                ElementsAre("Window.Awake", "Window.OnEnable", "Window.Start", "Window.Update"));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNeitherEnabledNorUpdated) {
    headless.LoadStartupScene("Start", [this](Scene& scene) {
        scene.CreateRoot("A").AddComponent<Recorder>(journal, "A").SetEnabled(false);
    });
    headless.Step();
    // A disabled component on an active object does get Awake, unlike a component on an inactive
    // object. SetEnabled(false) ran while the scene was being built, before the awakening, so
    // OnEnable does not show up.
    EXPECT_THAT(journal, ElementsAre("A.Awake"));

    journal.clear();
    RecorderOf("A").SetEnabled(true);
    headless.Step();
    EXPECT_THAT(journal, ElementsAre("A.OnEnable", "A.Start", "A.Update"));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    headless.LoadStartupScene("Start", [this](Scene& scene) {
        GameObject& parent = scene.CreateRoot("Parent");
        parent.AddComponent<Recorder>(journal, "Parent");
        parent.CreateChild("Child").AddComponent<Recorder>(journal, "Child");
        scene.CreateRoot("Killer").AddComponent<Recorder>(journal, "Killer");
    });
    headless.Step();
    GameObject& parent = *headless.Find("Parent");
    // The reference turns false once its object is gone, so it can be tested after the frame, when
    // a plain reference to the child could no longer be used.
    ObjectRef<GameObject> childRef(headless.Find("Parent/Child"));
    // The hook refers to parent directly, so no further frame may run once parent has been
    // destroyed.
    RecorderOf("Killer").onUpdate = [&] {
        if (!parent.IsDestroyRequested()) {
            headless.GetWorld().Destroy(parent);
        }
    };
    journal.clear();

    headless.Step();

    // Destruction goes through the subtree twice: OnDisable for parent and child first, then
    // OnDestroy for both, so no object is destroyed while another in the tree is still enabled.
    EXPECT_THAT(journal,
                ElementsAre("Parent.Update", "Child.Update", "Killer.Update", "Parent.OnDisable",
                            "Child.OnDisable", "Parent.OnDestroy", "Child.OnDestroy"));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(headless.Find("Parent"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObjectAndSiblings) {
    headless.LoadStartupScene("Start", [this](Scene& scene) {
        GameObject& object = scene.CreateRoot("Object");
        object.AddComponent<Recorder>(journal, "First");
        object.AddComponent<Recorder>(journal, "Second");
    });
    headless.Step();
    GameObject& object = *headless.Find("Object");
    Recorder& first = *object.GetComponent<Recorder>();
    ObjectRef<Recorder> firstRef(first);
    headless.GetWorld().Destroy(first);
    journal.clear();

    headless.Step();

    // The request was made before the frame, yet First still gets its Update, as removal waits for
    // the end.
    EXPECT_THAT(journal,
                ElementsAre("First.Update", "Second.Update", "First.OnDisable", "First.OnDestroy"));
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(object.ComponentCount(), 1U);
}

// A component that throws from one chosen callback.
class Thrower : public Component {
public:
    explicit Thrower(std::string callback) : callback_(std::move(callback)) {}
    int updates = 0;

protected:
    void Awake() override { ThrowIf("Awake"); }
    void OnEnable() override { ThrowIf("OnEnable"); }
    void Start() override { ThrowIf("Start"); }
    void Update() override {
        // Counted before the throw, so a failing Update is included in the number.
        ++updates;
        ThrowIf("Update");
    }

private:
    void ThrowIf(const char* callback) const {
        if (callback_ == callback) {
            throw std::runtime_error("boom in " + callback_);
        }
    }
    std::string callback_;
};

class ThrowingCallbackTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ThrowingCallbackTest, IsLoggedWithTypeAndObjectAndTheFrameGoesOn) {
    const std::string callback = GetParam();
    Journal journal;  // outlives the world, whose teardown still writes to it
    HeadlessWorld headless;
    // Faulty is created first, so its exception comes ahead of Healthy's matching callback and
    // would cut that off if it escaped.
    headless.LoadStartupScene("Start", [&](Scene& scene) {
        scene.CreateRoot("Faulty").AddComponent<Thrower>(callback);
        scene.CreateRoot("Healthy").AddComponent<Recorder>(journal, "Healthy");
    });

    headless.Step(2);

    // The expected text is the full type name, the callback, the object's name and the exception's
    // message. A failing Update throws in both frames, and this one declaration covers it.
    ExpectErrorLog("tankyard::engine::(anonymous namespace)::Thrower." + callback +
                   " on 'Faulty': boom in " + callback);
    // Two updates are expected for every parameter: a component whose Awake, OnEnable or Start
    // threw still goes on to be updated.
    EXPECT_EQ(headless.FindObjectOfType<Thrower>()->updates, 2);
    EXPECT_THAT(journal, ElementsAre("Healthy.Awake", "Healthy.OnEnable", "Healthy.Start",
                                     "Healthy.Update", "Healthy.Update"));
}

INSTANTIATE_TEST_SUITE_P(Callbacks, ThrowingCallbackTest,
                         ::testing::Values("Awake", "OnEnable", "Start", "Update"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(LifecycleTest, PauseStopsEngineTimeAndNotifiesOnlyLiveComponents) {
    headless.LoadStartupScene("Start", [this](Scene& scene) {
        scene.CreateRoot("Live").AddComponent<Recorder>(journal, "Live");
        GameObject& hidden = scene.CreateRoot("Hidden");
        hidden.AddComponent<Recorder>(journal, "Hidden");
        hidden.SetActive(false);
    });
    headless.Step();
    World& world = headless.GetWorld();
    const double before = world.GetTime().ElapsedSeconds();
    journal.clear();

    world.SetApplicationFocus(false);
    world.SetApplicationPaused(true);
    headless.Step(10);
    // Compared exactly, since ten paused frames must not move the clock at all.
    EXPECT_EQ(world.GetTime().ElapsedSeconds(), before);
    EXPECT_EQ(world.GetTime().DeltaSeconds(), 0.0);
    world.SetApplicationPaused(false);
    world.SetApplicationFocus(true);
    headless.Step();

    EXPECT_GT(world.GetTime().ElapsedSeconds(), before);
    EXPECT_EQ(journal.front(), "Live.Focus(false)");
    EXPECT_EQ(journal[1], "Live.Pause(true)");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Live.Pause(false)"), 1);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.starts_with("Hidden"); }),
              0);
}

TEST(WorldTeardownTest, EndingTheWorldDisablesAndDestroysEveryAwakenedComponent) {
    Journal journal;
    {
        HeadlessWorld headless;
        headless.LoadStartupScene("Start", [&](Scene& scene) {
            scene.CreateRoot("A").AddComponent<Recorder>(journal, "A");
            GameObject& asleep = scene.CreateRoot("Asleep");
            asleep.SetActive(false);
            asleep.AddComponent<Recorder>(journal, "Asleep");
        });
        headless.Step();
        journal.clear();
    }
    // Asleep was inactive throughout and had no Awake, so it gets no OnDisable or OnDestroy
    // either.
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifecycleTest, PointerEventsReachTheDispatcherFirstInTheFrame) {
    LoadScene({"A"});
    std::vector<PointerEvent> delivered;
    headless.GetWorld().SetInputDispatcher([&](std::span<const PointerEvent> events) {
        journal.push_back("Dispatch");
        // The span does not own the events, so they are copied out for the check after the frames.
        delivered.assign(events.begin(), events.end());
    });
    const PointerEvent down{PointerEventType::Down, {10.0f, 20.0f}, 0, {}};
    const PointerEvent up{PointerEventType::Up, {12.0f, 20.0f}, 0, {}};
    headless.GetWorld().QueuePointerEvent(down);
    headless.GetWorld().QueuePointerEvent(up);
    journal.clear();

    headless.Step();
    headless.Step();

    EXPECT_THAT(delivered, ElementsAre(down, up));
    // Both events arrive in one call, ahead of Start. The second frame has no events and so no
    // call, which would also have emptied the delivered list.
    EXPECT_THAT(journal, ElementsAre("Dispatch", "A.Start", "A.Update", "A.Update"));
}

}  // namespace
}  // namespace tankyard::engine
