/*
 * Checks how scenes are loaded, built and unloaded, largely by reading the order of life-cycle
 * calls from a journal that Recorder components write to. Set-up loads a start-up scene with Boot,
 * registers "GAME" without loading it, steps one frame and clears the journal, so a test sees only
 * what follows. An asynchronous load of a registered scene and an unload both take effect in the
 * frame stepped after the request.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/HeadlessWorld.h"
#include "engine/Recorder.h"
#include "support/ErrorLog.h"

namespace tankyard::engine {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::Recorder;

// Looks up its partner while awakening, as components that read the scene set-up do.
class Seeker : public Component {
public:
    Recorder* partnerSeenInAwake = nullptr;

protected:
    void Awake() override { partnerSeenInAwake = GetWorld().FindObjectOfType<Recorder>(); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless.LoadStartupScene("Start", [this](Scene& scene) {
            scene.CreateRoot("Boot").AddComponent<Recorder>(journal, "Boot");
        });
        headless.RegisterScene("GAME", [this](Scene& scene) {
            scene.CreateRoot("Seeker").AddComponent<Seeker>();
            scene.CreateRoot("First").AddComponent<Recorder>(journal, "First");
            scene.CreateRoot("Second").AddComponent<Recorder>(journal, "Second");
        });
        headless.Step();
        journal.clear();
    }

    Journal journal;  // outlives the world, whose teardown still writes to it
    HeadlessWorld headless;
};

TEST_F(SceneTest, AsyncLoadCompletesInTheNextFrameWithEveryObjectAwakeBeforeAnyStarts) {
    const auto operation = headless.GetWorld().GetScenes().LoadSceneAsync("GAME");
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 0.0f);

    headless.Step();

    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    ASSERT_NE(operation->GetScene(), nullptr);
    EXPECT_EQ(operation->GetScene()->Name(), "GAME");
    // Awake and OnEnable run as a pair for one object before the next object's turn; the starts
    // follow, and then the updates, in the same frame. Boot updates first because its scene was
    // loaded earlier, and its own start already happened during set-up.
    EXPECT_THAT(journal, ElementsAre("First.Awake", "First.OnEnable", "Second.Awake",
                                     "Second.OnEnable", "First.Start", "Second.Start",
                                     "Boot.Update", "First.Update", "Second.Update"));
    // Boot is in the start-up scene, which is earlier in load order, but objects created later in
    // the same scene exist already when the first one awakens.
    EXPECT_NE(headless.FindObjectOfType<Seeker>()->partnerSeenInAwake, nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndItsOperationIsDoneAtOnce) {
    const auto operation = headless.GetWorld().GetScenes().LoadSceneAsync("NOPE");
    // No frame is stepped here: the failure is known at once, so code waiting for the operation
    // does not hang.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->GetScene(), nullptr);
    ExpectErrorLog("Scene 'NOPE' is not registered");
}

TEST_F(SceneTest, FailingBuilderKeepsWhatItBuiltAndLogs) {
    headless.RegisterScene("BROKEN", [this](Scene& scene) {
        scene.CreateRoot("Built").AddComponent<Recorder>(journal, "Built");
        // Thrown after one root was created. The error is logged, and LoadScene still returns the
        // scene with that root in it.
        throw std::runtime_error("missing prefab");
    });
    Scene& scene = headless.LoadScene("BROKEN");
    EXPECT_EQ(scene.RootCount(), 1U);
    ExpectErrorLog("missing prefab");
}

TEST_F(SceneTest, UnloadDestroysTheSceneAtTheEndOfTheFrameButTheStartUpSceneStays) {
    SceneManager& scenes = headless.GetWorld().GetScenes();
    Scene& game = headless.LoadScene("GAME");
    journal.clear();

    scenes.UnloadScene(game);
    scenes.UnloadScene(*scenes.StartupScene());
    headless.Step();

    // The reference to the game scene must not be used after the step, so the scene is looked up
    // by name.
    EXPECT_EQ(scenes.GetScene("GAME"), nullptr);
    EXPECT_NE(scenes.GetScene("Start"), nullptr);
    EXPECT_EQ(headless.Find("First"), nullptr);
    EXPECT_TRUE(headless.GetLogSink().Contains(LogLevel::Warning, "'Start' stays loaded"));
    // The updates show that objects of an unloading scene still get their last frame. Teardown
    // then goes object by object, OnDisable before OnDestroy.
    EXPECT_THAT(journal,
                ElementsAre("Boot.Update", "First.Update", "Second.Update", "First.OnDisable",
                            "First.OnDestroy", "Second.OnDisable", "Second.OnDestroy"));
}

TEST_F(SceneTest, InstantiateWithoutParentLandsInTheActiveScene) {
    headless.LoadScene("GAME");
    const ObjectTemplate loose([] { return std::make_unique<GameObject>("Loose"); });
    GameObject& object = headless.GetWorld().Instantiate(loose);
    // Loading GAME did not make it the active scene, although it was loaded last.
    EXPECT_EQ(object.GetScene(), headless.GetWorld().GetScenes().StartupScene());
}

}  // namespace
}  // namespace tankyard::engine
