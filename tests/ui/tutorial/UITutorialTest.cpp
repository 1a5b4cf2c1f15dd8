/*
 * Leads a player through the four tutorial steps and checks which step is shown, where it points,
 * what it records and what it saves. TutorialGame loads the game scene on a prepared save, shows
 * the Tiger and then starts the tutorial, in that order, because the steps point at buttons in the
 * vehicle's shop rows. Taps go to the real controls, and a frame is stepped before the shown step
 * is read. The saved number counts finished steps, so 0 shows the first step and 4 means the
 * tutorial is over. The last test replaces the game with a small scene of its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/HeadlessWorld.h"
#include "engine/ObjectTemplate.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "support/ErrorLog.h"
#include "ui/boosts/BoostsPaths.h"
#include "ui/buildshop/BuildShopPaths.h"
#include "ui/hub/HubPaths.h"
#include "ui/tutorial/TutorialPaths.h"
#include "ui/tutorial/UIButtonTutorialStep.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/upgradeshop/UpgradeShopPaths.h"

namespace tankyard {
namespace {

using testing::GameSceneWorld;
using Saved = std::map<std::string, std::string>;

const std::string FIRST_BUILD =
        std::string(BuildShopPaths::ROWS) + "/Part01/" + std::string(BuildItemPaths::BUY_BUTTON);
const std::string FIRST_UPGRADE = std::string(UpgradeShopPaths::ROWS) + "/Part01/BuyButton";
// In playing order; the index is one less than the number ShownSteps() reports.
const std::string_view STEPS[] = {TutorialPaths::STEP1, TutorialPaths::STEP2, TutorialPaths::STEP3,
                                  TutorialPaths::STEP4};

// A game on a save of its own whose Tiger has just loaded, as the vehicle selection tells the
// tutorial.
class TutorialGame {
public:
    // The save is filled while the scene's arguments are evaluated, so the tutorial finds its
    // saved step when the scene loads. The tutorial is started after the Tiger is shown, and the
    // frame at the end lets the current step appear before a test looks at it.
    explicit TutorialGame(const Saved& saved = {}) : scene(Filled(store, saved), backup) {
        vehicle = &scene.ShowTheTiger();
        tutorial = scene.headless.FindObjectOfType<UITutorial>();
        tutorial->CheckTutorialStart();
        Step();
    }

    void Step(int frames = 1) { scene.headless.Step(frames, 0.1); }
    // Returns whether the tap reached a button, and leaves it to the test to assert that; a tap
    // that goes nowhere does not fail by itself.
    bool Tap(std::string_view path) { return scene.automation.ClickButton(path); }
    bool IsShown(std::string_view path) const { return scene.automation.ReadState(path).active; }
    // The steps shown, by their number from 1.
    std::vector<int> ShownSteps() const {
        std::vector<int> shown;
        for (int index = 0; index < 4; ++index) {
            if (IsShown(STEPS[index])) {
                shown.push_back(index + 1);
            }
        }
        return shown;
    }
    // Keeps the tutorial's own events, told by their prefix, since the same recorder also receives
    // those of other features.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : scene.attribution.Events()) {
            if (event.name.starts_with("tut_")) {
                names.push_back(event.name);
            }
        }
        return names;
    }
    // Whether the step's pointer lies over the control once a frame has followed the layout, as
    // on a screen, where each drawn frame lays the widgets out.
    bool PointsAt(std::string_view step, std::string_view control) {
        // The first layout gives the control its place, the frame lets the pointer copy it, and
        // the second layout updates the pointer's own rectangle. Leaving one out could compare an
        // outdated position.
        scene.ui.EnsureLayout();
        Step();
        scene.ui.EnsureLayout();
        const auto* pointer = scene.automation.Find(std::string(step) + "/Pointer")
                                      .GetComponent<engine::RectTransform>();
        const auto* target = scene.automation.Find(control).GetComponent<engine::RectTransform>();
        return pointer->ScreenRect() == target->ScreenRect();
    }

    // Must stay declared above the scene: members are built in this order, and the scene's
    // constructor receives the filled store and the backup.
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    GameSceneWorld scene;
    // Both pointers refer to objects that live in the scene; they are not owned here and are set
    // in the constructor body.
    Vehicle* vehicle = nullptr;
    UITutorial* tutorial = nullptr;

private:
    static engine::PreferenceStore& Filled(engine::PreferenceStore& store, const Saved& saved) {
        for (const auto& [key, value] : saved) {
            store.Set(key, value);
        }
        return store;
    }
};

// Each tap does the control's own work and moves the tutorial on by one step.
TEST(UITutorial, ANewGameIsGuidedThroughTheFirstBuildTheClickerAndTheFirstUpgrade) {
    TutorialGame game;
    EXPECT_EQ(game.ShownSteps(), std::vector<int>{1});
    EXPECT_TRUE(game.PointsAt(TutorialPaths::STEP1, FIRST_BUILD));

    ASSERT_TRUE(game.Tap(FIRST_BUILD));
    game.Step();
    // The tap has to build as well as advance: a tutorial that swallowed it would show step 2 with
    // the stage still at 0.
    EXPECT_EQ(game.vehicle->Parts()[0]->Stage(), 1);
    EXPECT_EQ(game.ShownSteps(), std::vector<int>{2});
    EXPECT_TRUE(game.PointsAt(TutorialPaths::STEP2, HubPaths::CLICKER_BUTTON));

    ASSERT_TRUE(game.Tap(HubPaths::CLICKER_BUTTON));
    game.Step();
    EXPECT_EQ(game.ShownSteps(), std::vector<int>{3});
    EXPECT_TRUE(game.IsShown(HubPaths::UPGRADE_PAGE)) << "the upgrade tab is opened";
    EXPECT_FALSE(game.IsShown(std::string(UpgradeShopPaths::ROWS) + "/Clicker"))
            << "only the part rows are listed";
    EXPECT_TRUE(game.PointsAt(TutorialPaths::STEP3, FIRST_UPGRADE));

    ASSERT_TRUE(game.Tap(FIRST_UPGRADE));
    game.Step();
    EXPECT_EQ(game.vehicle->Parts()[0]->UpgradeLevel(), 1);
    EXPECT_TRUE(game.IsShown(HubPaths::BUILD_PAGE)) << "back on the build tab";
    EXPECT_EQ(game.ShownSteps(), std::vector<int>{4});

    ASSERT_TRUE(game.Tap(BoostsPaths::OPEN_BUTTON));
    game.Step();
    EXPECT_TRUE(game.tutorial->IsFinished());
    EXPECT_EQ(game.ShownSteps(), std::vector<int>{});
    EXPECT_EQ(game.Events(),
              (std::vector<std::string>{"tut_step01", "tut_step02", "tut_step03", "tut_step04"}));
    // Read from the flushed values, which shows that the finished state was written out and not
    // merely set in memory.
    EXPECT_EQ(game.store.FlushedValues().at("TUTORIAL_STEP"), "4");
}

TEST(UITutorial, AGameSavedAtTheThirdStepResumesThereWithTheUpgradeTabOpen) {
    // The saved 2 says that two steps are done, so the third is shown. One built stage matches
    // what the first step leaves behind, and the upgrade tab has to open by itself because no tap
    // on the clicker precedes it.
    TutorialGame game(
            Saved{{"TUTORIAL_STEP", "2"}, {"BUILT_PARTS_TIGER", "1"}, {"UPGRADES_TIGER", "0"}});
    EXPECT_EQ(game.ShownSteps(), std::vector<int>{3});
    EXPECT_TRUE(game.IsShown(HubPaths::UPGRADE_PAGE));
    EXPECT_FALSE(game.IsShown(std::string(UpgradeShopPaths::ROWS) + "/OfflineEarnings"));
    EXPECT_TRUE(game.IsShown(FIRST_UPGRADE));
}

// A step outside the tutorial is brought to its nearest end: the start, or finished.
TEST(UITutorial, ASavedStepOutsideTheTutorialIsClampedAtLoad) {
    // -3 is raised to 0 and shows step 1; 9 is lowered to 4 and shows nothing. The 4 is already
    // the upper end and stays, so a finished tutorial does not start again.
    const struct {
        const char* saved;
        int32_t step;
        std::vector<int> shown;
    } cases[] = {{"-3", 0, {1}}, {"9", 4, {}}, {"4", 4, {}}};
    for (const auto& [saved, step, shown] : cases) {
        SCOPED_TRACE(saved);
        TutorialGame game(Saved{{"TUTORIAL_STEP", saved}});
        EXPECT_EQ(game.tutorial->TutorialStep(), step);
        EXPECT_EQ(game.ShownSteps(), shown);
    }
}

// The shop rebuilds its rows for the new vehicle; the step follows the new button, and one tap
// is one step.
TEST(UITutorial, AVehicleLoadedDuringAStepRebindsItAndATapIsStillOneStep) {
    TutorialGame game;
    // The constructor has already loaded the Tiger and bound the first step, so this is a second
    // round. If the earlier binding also answered the tap, the step would reach 2 or the event
    // would be recorded twice.
    game.scene.ShowTheTiger();
    game.tutorial->CheckTutorialStart();
    game.Step();
    ASSERT_TRUE(game.Tap(FIRST_BUILD));
    game.Step();
    EXPECT_EQ(game.tutorial->TutorialStep(), 1);
    EXPECT_EQ(game.Events(), std::vector<std::string>{"tut_step01"});
}

// A finished Transmission has no buy button to tap: the step ends without its event.
TEST(UITutorial, AStepWhoseControlIsSwitchedOffEndsWithoutItsEvent) {
    // With this many stages the part is complete and its buy button is off. Waiting for a tap
    // would hold the player at step 1 for good, so the tutorial moves on to step 2; no event is
    // recorded because nothing was tapped.
    TutorialGame game(Saved{{"BUILT_PARTS_TIGER", "1000"}, {"UPGRADES_TIGER", "0"}});
    game.Step();
    EXPECT_EQ(game.ShownSteps(), std::vector<int>{2});
    EXPECT_EQ(game.Events(), std::vector<std::string>{});
}

// Two steps on one control: the second binds itself during the tap that ends the first, and
// waits for the next tap.
TEST(UITutorial, StepsOnTheSameControlAdvanceOneAtATap) {
    engine::HeadlessWorld headless;
    headless.LoadStartupScene("Steps", [](engine::Scene& scene) {
        engine::GameObject& root = scene.CreateRoot("Root");
        auto& button = root.CreateChild("Button").AddComponent<engine::Button>();
        std::vector<UITutorialStep*> steps;
        for (const char* name : {"First", "Second", "Third"}) {
            engine::GameObject& object = root.CreateChild(name);
            // Switched off before the component is added, so that the step is not active while it
            // still lacks its button. The tutorial switches the steps on in turn.
            object.SetActive(false);
            auto& step = object.AddComponent<UIButtonTutorialStep>();
            step.SetButton(&button);
            steps.push_back(&step);
        }
        engine::GameObject& hidden = root.CreateChild("Hidden");
        auto& tutorial = root.AddComponent<UITutorial>();
        tutorial.SetTutorialSteps(steps);
        tutorial.AddHiddenObject(hidden);
    });
    auto& tutorial = *headless.FindObjectOfType<UITutorial>();
    auto& button = *headless.FindObjectOfType<engine::Button>();
    tutorial.CheckTutorialStart();
    // The repeated start is deliberate: it must not bind the first step a second time, or the
    // first tap would count double.
    tutorial.CheckTutorialStart();
    headless.Step();
    EXPECT_FALSE(headless.Find("Root/Hidden")->ActiveSelf());
    for (int tap = 1; tap <= 3; ++tap) {
        // Raised directly and without a frame in between, so the next step binds while this event
        // is still being delivered. If it also heard the current tap, the first pass would end at
        // 2 or 3 instead of 1.
        button.onClick.Raise();
        EXPECT_EQ(tutorial.TutorialStep(), tap);
    }
    EXPECT_TRUE(headless.Find("Root/Hidden")->ActiveSelf()) << "shown again at the end";
}

}  // namespace
}  // namespace tankyard
