/*
 * Checks that whatever the start-up scene lays over the game swallows clicks, and that the game
 * gets them back afterwards. A row of the table holds two functions, one to bring a cover up and
 * one to take it down, and the single test body runs them around the same click. Money is the
 * witness: a click that reaches the hub's clicker button changes it, a blocked one does not. Both
 * functions look their panel up in the world they are given, so a row holds no state between
 * tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneWorld.h"
#include "ui/hub/HubPaths.h"
#include "ui/loading/UILoadingPanel.h"
#include "ui/loading/UIPopup.h"

namespace tankyard {
namespace {

using testing::GameSceneWorld;

// What the start-up scene puts over the game, and how it is taken down again.
struct CoverCase {
    // Also becomes the last part of the gtest name, so it must be unique in the table and made of
    // letters, digits or underscores.
    std::string name;
    std::function<void(GameSceneWorld&)> bringUp;
    std::function<void(GameSceneWorld&)> takeDown;

    // gtest finds this by argument lookup and prints the name in failures; without it the row
    // would be shown as raw bytes.
    friend void PrintTo(const CoverCase& row, std::ostream* out) { *out << row.name; }
};

// Dereferences the search result unchecked, so the world must already hold a loading panel.
UILoadingPanel& Loading(GameSceneWorld& game) {
    return *game.headless.FindObjectOfType<UILoadingPanel>();
}

UIPopup& Popup(GameSceneWorld& game) {
    return *game.headless.FindObjectOfType<UIPopup>();
}

class StartupOverGame : public ::testing::TestWithParam<CoverCase> {
protected:
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
};

// The game scene is loaded after the start-up scene, so without the start-up canvas's order
// its hub would be drawn and hit above the overlay.
TEST_P(StartupOverGame, TakesTheClicksMeantForTheHubBelow) {
    // Built from the fixture's store and backup, which outlive it because they are members and
    // this is a local.
    GameSceneWorld game(store, backup);
    GetParam().bringUp(game);
    game.headless.Step();
    EXPECT_FALSE(game.automation.ClickButton(HubPaths::CLICKER_BUTTON));
    // The failed click must also leave no trace in the money, not just return false.
    EXPECT_EQ(game.money->UserMoney(), BigNumber(8000));

    GetParam().takeDown(game);
    game.headless.Step();
    EXPECT_TRUE(game.automation.ClickButton(HubPaths::CLICKER_BUTTON));
    // 8000 + 100: exactly one click has paid. Had the blocked click been queued and delivered
    // late, the sum would be higher.
    EXPECT_EQ(game.money->UserMoney(), BigNumber(8100));
}

INSTANTIATE_TEST_SUITE_P(Covers, StartupOverGame,
                         ::testing::Values(CoverCase{"GeneralLoading",
                                                     [](GameSceneWorld& game) {
                                                         Loading(game).ShowGeneralLoading();
                                                     },
                                                     [](GameSceneWorld& game) {
                                                         Loading(game).HideAllLoading();
                                                     }},
                                           CoverCase{"ContentLoading",
                                                     [](GameSceneWorld& game) {
                                                         Loading(game).ShowContentLoading();
                                                     },
                                                     [](GameSceneWorld& game) {
                                                         Loading(game).HideContentLoading();
                                                     }},
                                           CoverCase{"Popup",
                                                     [](GameSceneWorld& game) {
                                                         Popup(game).Show("Content update failed.",
                                                                          {});
                                                     },
                                                     [](GameSceneWorld& game) {
                                                         Popup(game).Close();
                                                     }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tankyard
