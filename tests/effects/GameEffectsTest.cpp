/*
 * Plays whole game scenes through their buttons and checks the effects that result: texts for taps
 * and purchases, a burst for a won challenge. ShownTexts reads only the active containers of the
 * pool, while the size tests count inactive objects as well, because a pool that grows without
 * need would show up there. The last two tests run long series of taps and require the counts to
 * stay level once the first texts have come and gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/AnimationPool.h"
#include "effects/EffectsBuilder.h"
#include "effects/EffectsPaths.h"
#include "effects/EffectsWorld.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Text.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "ui/buildshop/BuildShopGame.h"
#include "ui/buildshop/BuildShopPaths.h"
#include "ui/clicker/ClickerGame.h"
#include "ui/clicker/ClickerPaths.h"
#include "ui/hub/HubPaths.h"

namespace tankyard {
namespace {

using engine::GameObject;
using testing::CountObjects;
using testing::GameSceneWorld;

// The texts shown now, of the pool's containers of one kind.
std::vector<std::string> ShownTexts(const engine::HeadlessWorld& headless, std::string_view kind) {
    // A container that has finished stays in the pool inactive, with its old text, so ActiveSelf
    // decides whether it counts as shown. The texts come in child order.
    std::vector<std::string> texts;
    const GameObject& pool = *headless.Find(EffectsPaths::POOL);
    for (std::size_t index = 0; index < pool.ChildCount(); ++index) {
        const GameObject& container = pool.GetChild(index);
        if (container.Name() == kind && container.ActiveSelf()) {
            texts.push_back(
                    container.Find("Content/Text")->GetComponent<engine::Text>()->GetText());
        }
    }
    return texts;
}

// Holds the preference store and the save backup outside the game, so that they outlive each
// GameSceneWorld a test constructs from them.
class GameEffectsTest : public ::testing::Test {
protected:
    [[nodiscard]] AnimationPool& Pool(GameSceneWorld& game) const {
        return *game.headless.FindObjectOfType<AnimationPool>();
    }

    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
};

TEST_F(GameEffectsTest, AClickerTapFloatsTheCashItPaid) {
    GameSceneWorld game(store, backup);
    ASSERT_TRUE(game.automation.ClickButton(HubPaths::CLICKER_BUTTON));
    // Comparing the whole list also proves that one tap shows exactly one text.
    EXPECT_EQ(ShownTexts(game.headless, EffectsPaths::TEXT_ANIMATION_NAME),
              std::vector<std::string>{"$100"});
}

// Only what the cash paid for is shown, as many stages as were built.
TEST_F(GameEffectsTest, APurchaseFloatsTheStagesItBuiltAndARefusedOneNothing) {
    testing::BuildShopGame shop;
    const std::string buy = testing::BuildShopGame::RowPath(1, BuildItemPaths::BUY_BUTTON);
    // Clicks through the amounts until the button reads +10; a click that fails ends the test.
    while (shop.scene.automation.ReadText(BuildShopPaths::AMOUNT_BUTTON) != "+10") {
        ASSERT_TRUE(shop.scene.automation.ClickButton(BuildShopPaths::AMOUNT_BUTTON));
    }
    ASSERT_TRUE(shop.scene.automation.ClickButton(buy));
    EXPECT_EQ(ShownTexts(shop.scene.headless, EffectsPaths::ICON_TEXT_ANIMATION_NAME),
              std::vector<std::string>{"+10"});

    // Waits out the first text, so that the empty list below can only speak for the refused
    // purchase. The extra frame makes up for the cast cutting off a fraction: a text of 1 s gives
    // 10 + 1 frames of 0.1 s.
    shop.Step(static_cast<int>(EffectsBuilder::TEXT_SECONDS / 0.1) + 1);
    shop.SetCash("0");
    shop.scene.automation.ClickButtonImmediately(buy);
    // Gives a text that was wrongly emitted a frame in which to appear.
    shop.Step();
    EXPECT_TRUE(ShownTexts(shop.scene.headless, EffectsPaths::ICON_TEXT_ANIMATION_NAME).empty());
}

TEST_F(GameEffectsTest, AWonChallengeBurstsWithCashAndALostOneDoesNot) {
    struct Case {
        int countedTaps;
        std::size_t bursts;
    };
    // The two cases lie on either side of the winning count: 30 taps win, 29 miss by one.
    for (const Case c : {Case{30, 1}, Case{29, 0}}) {
        SCOPED_TRACE(c.countedTaps);
        testing::ClickerGame game;
        game.StepSeconds(300);
        game.StartChallengeAndTap(c.countedTaps);
        game.StepUntilResult();
        const GameObject& badge = *game.scene.headless.Find(ClickerPaths::RESULT_BADGE);
        std::size_t bursts = 0;
        for (std::size_t index = 0; index < badge.ChildCount(); ++index) {
            // Counts the bursts by name among the badge's children, active or not.
            bursts += badge.GetChild(index).Name() == EffectsPaths::CASH_BURST_NAME ? 1 : 0;
        }
        EXPECT_EQ(bursts, c.bursts);
    }
}

// A tap a frame shows a text a frame, each for a second: the pool reaches the texts of one
// second of taps, and stays there however many taps follow.
TEST_F(GameEffectsTest, ThePoolStaysAtItsHighWaterSizeOverTenThousandClickerTaps) {
    GameSceneWorld game(store, backup);
    AnimationPool& pool = Pool(game);
    const auto tap = [&game](int taps) {
        for (int count = 0; count < taps; ++count) {
            game.automation.ClickButtonImmediately(HubPaths::CLICKER_BUTTON);
            game.headless.Step();
        }
    };
    // 200 frames outlast a text's life several times over, so texts already end and are reused by
    // the time the peak is read.
    tap(200);
    const std::size_t highWater = pool.TextAnimationCount();
    // One second of taps needs about 60 texts. The margin of two allows for a text that ends in
    // the same frame as a new one starts, or just after.
    EXPECT_GE(highWater, 60u);
    EXPECT_LE(highWater, 62u);
    tap(10'000);
    EXPECT_EQ(pool.TextAnimationCount(), highWater);
    EXPECT_EQ(pool.IconTextAnimationCount(), 0u);
}

// Ten minutes of the game with a tap in every frame, the clicker challenge's offers included:
// after the first minute the scenes hold as many objects at the end of every minute.
TEST_F(GameEffectsTest, TenMinutesOfTapsInEveryFrameKeepTheObjectCountFlat) {
    GameSceneWorld game(store, backup);
    constexpr double FRAME_SECONDS = 0.1;
    // 600 frames of 0.1 s make one minute.
    constexpr int FRAMES_PER_MINUTE = 600;
    std::vector<std::size_t> counts;
    for (int minute = 0; minute < 10; ++minute) {
        for (int frame = 0; frame < FRAMES_PER_MINUTE; ++frame) {
            game.automation.ClickButtonImmediately(HubPaths::CLICKER_BUTTON);
            game.headless.Step(1, FRAME_SECONDS);
        }
        // Includes inactive objects, so pooled containers and hidden offers count too.
        counts.push_back(CountObjects(game.headless.GetWorld()));
    }
    // The first minute is the baseline, because the pool is still filling during it. Index 1 is
    // the second minute, hence the + 1 in the message.
    for (int minute = 1; minute < 10; ++minute) {
        EXPECT_EQ(counts[static_cast<std::size_t>(minute)], counts[0])
                << "after minute " << minute + 1;
    }
}

}  // namespace
}  // namespace tankyard
