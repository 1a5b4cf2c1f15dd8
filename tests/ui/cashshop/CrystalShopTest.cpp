/*
 * Drives the cash shop and the crystal store through a whole headless game scene and checks
 * balances, button states and reported purchases. The fixture seeds the preferences, builds the
 * scene on them, sets the crystals and opens the shop, so a test that uses it starts from an open
 * window. The cash tests spend crystals on an offer and read the money; the store tests mostly
 * swap in a scripted store, feed it transactions and read the crystals granted. The last test
 * builds its own scene, because it starts with the shop closed and goes from another screen into
 * the store and back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameSceneWorld.h"
#include "services/SandboxCrystalStore.h"
#include "services/ScriptedCrystalStore.h"
#include "support/ErrorLog.h"
#include "ui/boosts/BoostsPaths.h"
#include "ui/cashshop/CashShopPaths.h"
#include "ui/cashshop/UIBuyCash.h"
#include "ui/cashshop/UICrystalStore.h"
#include "ui/timewarp/TimeWarpPaths.h"
#include "ui/wheel/UIRoulette.h"
#include "ui/wheel/WheelPaths.h"

namespace tankyard {
namespace {

using testing::GameSceneWorld;
using Outcome = CrystalTransaction::Outcome;

// The game's shop on a game past its tutorial, opened.
class ShopGame {
public:
    // The preferences are filled inside the initializer so that the tutorial step is there before
    // the scene is built on them. ASSERT_TRUE returns from its function and can't be used in a
    // constructor, so a failed opening is only recorded and the test runs on.
    explicit ShopGame(int crystals) : scene(Filled(store), backup) {
        Crystals().SetCrystals(crystals);
        EXPECT_TRUE(scene.automation.ClickButton(CashShopPaths::OPEN_BUTTON));
    }

    // Looks the controller up in the scene on each call and dereferences it unchecked, so the
    // scene must hold one.
    [[nodiscard]] CrystalsController& Crystals() {
        return *scene.headless.FindObjectOfType<CrystalsController>();
    }
    [[nodiscard]] UICrystalStore& Shop() {
        return scene.automation.FindWidget<UICrystalStore>(CashShopPaths::SHOP);
    }
    // Copies the names of the recorded attribution events, repeats included, so that tests can
    // count purchases by prefix.
    [[nodiscard]] std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : scene.attribution.Events()) {
            names.push_back(event.name);
        }
        return names;
    }

    // The order of these members matters: they are constructed from top to bottom, and the scene
    // is handed the store and the backup, so both must stand above it. They also outlive it on
    // destruction.
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    GameSceneWorld scene;

private:
    // Hands back the store it was given, which lets the filling happen in the middle of the
    // scene's argument list.
    static engine::PreferenceStore& Filled(engine::PreferenceStore& store) {
        store.Set("TUTORIAL_STEP", "4");
        return store;
    }
};

// The scene's first offer: 250K cash for 5 crystals.
TEST(UIBuyCash, TheButtonNeedsThePriceInCrystalsAndTheTapChecksAgain) {
    const std::string buy = CashShopPaths::Offer(0, CashOfferPaths::BUY_BUTTON);
    const struct {
        const char* name;
        int crystals;
        bool interactable;
        int crystalsAfterTap;
        // The game starts with 8000 cash, so one purchase of 250K makes 258000.
        int cashAfterTap;
    } cases[] = {
            {"one crystal short", 4, false, 4, 8000},
            {"exactly the price", 5, true, 0, 258000},
            {"more than the price", 12, true, 7, 258000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShopGame game(c.crystals);
        game.scene.headless.Step();
        EXPECT_EQ(game.scene.automation.ReadState(buy).interactable, c.interactable);
        EXPECT_EQ(game.scene.Read(CashShopPaths::Offer(0, CashOfferPaths::AMOUNT_TEXT)), "250K");
        EXPECT_EQ(game.scene.Read(CashShopPaths::Offer(0, CashOfferPaths::COST_TEXT)), "5");
        // Calls the handler directly, past the button. With 4 crystals the button is off, so only
        // this shows that the handler itself refuses; with 12 it takes 5 and leaves 7.
        game.scene.automation.FindWidget<UIBuyCash>(CashShopPaths::Offer(0)).OnBuyButtonClick();
        EXPECT_EQ(game.Crystals().Crystals(), c.crystalsAfterTap);
        EXPECT_EQ(game.scene.money->UserMoney(), BigNumber(c.cashAfterTap));
    }
}

TEST(UIBuyCash, TwoPurchasesPayTwiceAndAreReportedTwice) {
    // Ten crystals pay for exactly two offers at 5, and 8000 + 2 * 250000 makes 508000 cash.
    ShopGame game(10);
    const std::string buy = CashShopPaths::Offer(0, CashOfferPaths::BUY_BUTTON);
    ASSERT_TRUE(game.scene.automation.ClickButton(buy));
    // No frame passes between the clicks. The button must still take this one, as the 5 crystals
    // left are exactly the price.
    ASSERT_TRUE(game.scene.automation.ClickButton(buy));
    EXPECT_EQ(game.Crystals().Crystals(), 0);
    EXPECT_EQ(game.scene.money->UserMoney(), BigNumber(508000));
    int reported = 0;
    for (const std::string& name : game.Events()) {
        reported += name.starts_with("buy_cash_") ? 1 : 0;
    }
    EXPECT_EQ(reported, 2);
    game.scene.headless.Step();
    // The state is optional: value_or(true) makes a button that reports none fail here instead of
    // passing as switched off.
    EXPECT_FALSE(game.scene.automation.ReadState(buy).interactable.value_or(true));
}

// An offer added to the scene by hand: the bad ones are logged and stay off.
TEST(UIBuyCash, AnUnreadableOrNonPositiveOfferIsLoggedAndDisabled) {
    const struct {
        const char* name;
        const char* amount;
        int cost;
        bool valid;
    } cases[] = {
            {"plain text", "1000", 3, true},         {"display form", "1.5M", 3, true},
            {"unreadable amount", "lots", 3, false}, {"zero amount", "0", 3, false},
            {"negative amount", "-500", 3, false},   {"zero price", "1000", 0, false},
            {"negative price", "1000", -2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 50 crystals cover every price in the table, so a button that stays off is due to the
        // offer and not to the balance.
        ShopGame game(50);
        if (!c.valid) {
            // Set up before the row exists, so that it covers an error logged at any moment of the
            // row's setup.
            ExpectErrorLog("is disabled");
        }
        engine::GameObject& offers = game.scene.automation.Find(CashShopPaths::OFFERS);
        engine::GameObject& row = offers.CreateChild("Extra");
        auto& offer = row.AddComponent<UIBuyCash>();
        offer.SetAmount(c.amount);
        offer.SetCost(c.cost);
        offer.SetAmountText(&row.CreateChild("Amount").AddComponent<engine::Text>());
        offer.SetCostText(&row.CreateChild("Cost").AddComponent<engine::Text>());
        auto& button = row.CreateChild("Buy").AddComponent<engine::Button>();
        offer.SetBuyButton(&button);
        // The values are set after the component was added, so validity and button are read only
        // once a frame has run with them.
        game.scene.headless.Step();
        EXPECT_EQ(offer.IsValid(), c.valid);
        EXPECT_EQ(button.Interactable(), c.valid);
        // A direct call again, so that a disabled offer is tapped too. A good one takes 3 and
        // leaves 47; at the price of -2, a plain subtraction would have raised 50 to 52.
        offer.OnBuyButtonClick();
        EXPECT_EQ(game.Crystals().Crystals(), c.valid ? 50 - c.cost : 50);
    }
}

TEST(UICrystalStore, EachTransactionIsGrantedOnceAndOnlyWhenPurchased) {
    const struct {
        const char* name;
        std::vector<CrystalTransaction> answers;
        int crystals;
        // Follows the grants and not the answers: the same id twice is two answers but one report.
        int purchasesReported;
    } cases[] = {
            {"purchased", {{"t1", "crystals_60", Outcome::Purchased}}, 60, 1},
            {"cancelled", {{"t1", "crystals_60", Outcome::Cancelled}}, 0, 0},
            {"failed", {{"t1", "crystals_60", Outcome::Failed}}, 0, 0},
            {"the same id twice",
             {{"t1", "crystals_60", Outcome::Purchased}, {"t1", "crystals_60", Outcome::Purchased}},
             60,
             1},
            {"two ids",
             {{"t1", "crystals_20", Outcome::Purchased},
              {"t2", "crystals_150", Outcome::Purchased}},
             170,
             2},
            {"failed, then the retry purchased",
             {{"t1", "crystals_20", Outcome::Failed}, {"t2", "crystals_20", Outcome::Purchased}},
             20,
             1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShopGame game(0);
        ScriptedCrystalStore store;
        // Replaces the scene's own store before the first answer. No pack is clicked in this test,
        // so the result depends on the transactions alone.
        game.Shop().SetStore(store);
        for (const CrystalTransaction& answer : c.answers) {
            store.Answer(answer);
        }
        // Read without stepping a frame: the grant has to be made while Answer runs.
        EXPECT_EQ(game.Crystals().Crystals(), c.crystals);
        int reported = 0;
        for (const std::string& name : game.Events()) {
            reported += name.starts_with("buy_crystals_") ? 1 : 0;
        }
        EXPECT_EQ(reported, c.purchasesReported);
    }
}

TEST(UICrystalStore, AnUnknownPackGrantsNothingAndIsLogged) {
    ShopGame game(0);
    ScriptedCrystalStore store;
    game.Shop().SetStore(store);
    ExpectErrorLog("unknown pack \"crystals_9000\"");
    // The outcome is Purchased, so the pack's id alone is what keeps the balance at 0.
    store.Answer({"t1", "crystals_9000", Outcome::Purchased});
    EXPECT_EQ(game.Crystals().Crystals(), 0);
}

TEST(UICrystalStore, ThePackButtonsAskTheStoreAndTheSandboxGrantsAtOnce) {
    ShopGame game(0);
    EXPECT_EQ(game.scene.Read(CashShopPaths::DISCLOSURE_TEXT), SandboxCrystalStore::DISCLOSURE);
    // Pack 0 gives 20 crystals, so two clicks make 40. If both carried one id, the second would
    // count as a repeat and the balance would stop at 20.
    ASSERT_TRUE(game.scene.automation.ClickButton(CashShopPaths::Pack(0)));
    ASSERT_TRUE(game.scene.automation.ClickButton(CashShopPaths::Pack(0)));
    EXPECT_EQ(game.Crystals().Crystals(), 40) << "each sandbox purchase has an id of its own";

    ScriptedCrystalStore store;
    // Swapping the store while the shop is open has to change the disclosure at once, with no
    // frame in between.
    game.Shop().SetStore(store);
    EXPECT_EQ(game.scene.Read(CashShopPaths::DISCLOSURE_TEXT), ScriptedCrystalStore::DISCLOSURE);
    ASSERT_TRUE(game.scene.automation.ClickButton(CashShopPaths::Pack(2)));
    EXPECT_EQ(store.Requests(), std::vector<std::string>{"crystals_150"});
    EXPECT_EQ(game.Crystals().Crystals(), 40) << "nothing until the store answers";
}

// A wheel whose every spin wins the x2 boost, so that a spin pays no crystals back.
void OnlyTheX2BoostOnTheWheel(GameSceneWorld& game) {
    // With a single prize the draw can't land elsewhere, whatever the seed. The prize is a copy of
    // the wheel's first one, which keeps the fields not set here, so the wheel must already have
    // one.
    auto& wheel = game.automation.FindWidget<UIRoulette>(WheelPaths::WHEEL);
    Prize prize = wheel.Prizes().front();
    prize.prizeType = PrizeType::BOOST_X2;
    prize.weight = 1;
    wheel.SetPrizes({prize});
    wheel.SetSeed(1);
}

// Each screen's notice of short crystals offers the store: its button closes the notice and opens
// the store above the screen, and once the store's crystals are in and the store is closed, the
// purchase that fell short goes through on the screen, still open beneath.
TEST(UICrystalStore, TheNoticesOfShortCrystalsOpenTheStoreAboveTheirScreen) {
    // The button's path is relative to its row, so the two are joined. The result is kept as a
    // string, since a string_view of the temporary would dangle.
    const std::string boostX4 = std::string(BoostsPaths::BOOST_BUTTONS[1]) + "/" +
                                std::string(BoostButtonPaths::BUY_BUTTON);
    const std::string hourOfWarp = std::string(TimeWarpPaths::BUY_OFFERS[0]) + "/" +
                                   std::string(BuyTimeWarpPaths::BUY_BUTTON);
    const struct {
        std::string_view openButton;
        std::string_view window;
        std::string buyButton;
        std::string_view notice;
        std::string_view storeButton;
        // Pack 0 brings 20 crystals to an empty balance: the boost takes 15 and leaves 5, the warp
        // takes all 20, the spin takes 10 and leaves 10.
        int crystalsLeft;
    } cases[] = {
            {BoostsPaths::OPEN_BUTTON, BoostsPaths::WINDOW, boostX4, BoostsPaths::CRYSTALS_SHORT,
             BoostsPaths::CRYSTALS_SHORT_STORE_BUTTON, 5},
            {TimeWarpPaths::OPEN_BUTTON, TimeWarpPaths::WINDOW, hourOfWarp,
             TimeWarpPaths::CRYSTALS_SHORT, TimeWarpPaths::CRYSTALS_SHORT_STORE_BUTTON, 0},
            {WheelPaths::OPEN_BUTTON, WheelPaths::WINDOW, std::string(WheelPaths::BUY_SPIN_BUTTON),
             WheelPaths::CRYSTALS_SHORT, WheelPaths::CRYSTALS_SHORT_STORE_BUTTON, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        engine::MemoryPreferenceStore store;
        store.Set("TUTORIAL_STEP", "4");
        store.Set("CRYSTALS", "0");
        store.Set("SPINS", "0");
        MemorySaveBackup backup;
        GameSceneWorld game(store, backup);
        OnlyTheX2BoostOnTheWheel(game);
        engine::UiAutomation& ui = game.automation;
        const auto shown = [&ui](std::string_view path) {
            return ui.ReadState(path).active;
        };
        ASSERT_TRUE(ui.ClickButton(c.openButton));
        // The click must succeed although the purchase falls short: unlike the cash offer's, this
        // button stays usable without enough crystals, or the notice could never appear.
        ASSERT_TRUE(ui.ClickButton(c.buyButton));
        ASSERT_TRUE(shown(c.notice));

        ASSERT_TRUE(ui.ClickButton(c.storeButton));
        EXPECT_FALSE(shown(c.notice));
        EXPECT_TRUE(shown(CashShopPaths::WINDOW));
        // Clicks go to what lies on top, so these reach the store only above the screen.
        ASSERT_TRUE(ui.ClickButton(CashShopPaths::Pack(0)));
        ASSERT_TRUE(ui.ClickButton(CashShopPaths::CLOSE_BUTTON));
        EXPECT_TRUE(shown(c.window));

        // The same button again, without reopening the screen; the store had to be closed first
        // for the click to land here.
        ASSERT_TRUE(ui.ClickButton(c.buyButton));
        EXPECT_FALSE(shown(c.notice));
        EXPECT_EQ(game.headless.FindObjectOfType<CrystalsController>()->Crystals(), c.crystalsLeft);
    }
}

}  // namespace
}  // namespace tankyard
