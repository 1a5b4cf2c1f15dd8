/*
 * Plays vehicle purchases and switches from end to end: taps go in through the UI, the packages
 * come over loopback HTTP, and the checks read the yard, the cash, the save and the recorded
 * events. The fixture boots the game until one vehicle stands and the overlays are down; a test
 * then sets the server's behaviour, opens the window with a chosen sum of cash and taps. Since the
 * server answers on the real clock, results are waited for with a condition rather than a number
 * of frames. The server's behaviour has to be set before the tap that starts the fetch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "content/BuiltContent.h"
#include "content/ContentServer.h"
#include "design/GameDesign.h"
#include "economy/MoneyController.h"
#include "engine/HeadlessWorld.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "persistence/MemorySaveBackup.h"
#include "scenes/GameScene.h"
#include "services/RecordingAttributionService.h"
#include "startup/StartupScene.h"
#include "support/PartIcons.h"
#include "support/TemporaryFolder.h"
#include "ui/buildshop/BuildShopPaths.h"
#include "ui/loading/LoadingBuilder.h"
#include "ui/vehicles/UIVehicleSelect.h"
#include "ui/vehicles/VehicleSelectPaths.h"
#include "vehicles/Vehicle.h"

namespace tankyard {
namespace {

// Both constants are set up before any test runs, in the order they stand, and the second needs
// the first. A type missing from the design table makes at() throw at that point.
const VehicleGameDesign& T34 = *GameDesign::VEHICLES_BY_TYPE().at(VehicleType::T34);
const std::string T34_BUY = VehicleSelectPaths::Entry(T34, VehicleEntryPaths::BUY_BUTTON);

// A whole run of the game whose content comes from the loopback server: the start-up sequence
// fetches the Tiger and the vehicle selection places it, past the tutorial, on a save of its own.
class ServedGame {
public:
    ServedGame() : ui(headless.GetWorld()), automation(headless, ui) {
        server.SetFiles(testing::BuiltContent::Files());
        // The save is filled before a scene loads, so the game already finds the tutorial step
        // when it starts.
        store.Set("TUTORIAL_STEP", "4");
        headless.GetWorld().GetScreen().SetSize(540, 960);
        StartupScene::Register(headless.GetWorld(),
                               {.content = ContentDelivery::Options{server.Url(), cache.Path(), {}},
                                .attribution = &attribution,
                                .attributionSettings = {"developer-key", "Analytics"}});
        // Both scenes are registered before the start-up scene is loaded, since the run passes
        // from one to the other without the fixture stepping in.
        GameScene::Register(headless.GetWorld(), {store, backup});
        testing::ProvidePartIcons(headless);
        headless.GetWorld().GetScenes().LoadStartupScene(StartupScene::NAME);
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor. After a failed boot the test body therefore still runs, and its later
        // failures may only follow from this one.
        EXPECT_TRUE(StepUntil([this] { return VehiclesInTheYard().size() == 1; }));
        WaitForTheOverlay();
    }

    // Frames as fast as they run, until the condition holds or some seconds of the real clock
    // went by, since the server answers on that clock.
    bool StepUntil(const std::function<bool()>& condition) {
        // The steady clock is not moved by changes of the system time. The condition is read
        // before the first step, so one that already holds returns true without playing a frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            headless.Step();
        }
        return true;
    }
    // Both overlays have to be down in the same frame, because one may go up as the other comes
    // down. A timeout is recorded as a failure but does not stop the test.
    void WaitForTheOverlay() {
        EXPECT_TRUE(StepUntil([this] {
            return !IsUp(LoadingBuilder::GENERAL_LOADING) && !IsUp(LoadingBuilder::CONTENT_LOADING);
        }));
    }
    // The comparison is with the whole list, so a vehicle left behind or a second T-34 keeps it
    // false until the time runs out. The result is returned rather than asserted, as an ASSERT in
    // here would leave only this helper and not the test.
    bool PlacedTheT34() {
        return StepUntil([this] {
            return VehiclesInTheYard() == std::vector<VehicleType>{VehicleType::T34} &&
                   !IsUp(LoadingBuilder::CONTENT_LOADING) && !IsUp(LoadingBuilder::GENERAL_LOADING);
        });
    }

    void OpenTheWindowWithCash(const BigNumber& cash) {
        headless.FindObjectOfType<MoneyController>()->SetUserMoney(cash);
        EXPECT_TRUE(automation.ClickButton(VehicleSelectPaths::OPEN_BUTTON));
    }

    // Two taps at the widget's centre in one frame, as a quick double tap of a player comes in.
    void DoubleTap(std::string_view path) {
        // The point is taken once, before the taps, so the second tap lands on the same spot even
        // when the first has changed what is shown there.
        const glm::vec2 point = automation.CenterOf(path);
        for (int tap = 0; tap < 2; ++tap) {
            headless.GetWorld().QueuePointerEvent({engine::PointerEventType::Down, point});
            headless.GetWorld().QueuePointerEvent({engine::PointerEventType::Up, point});
        }
        headless.Step();
    }

    [[nodiscard]] bool IsUp(std::string_view path) const {
        return automation.ReadState(path).active;
    }
    // Inactive vehicles count too, so a vehicle that is present but hidden cannot slip past the
    // checks for exactly one.
    [[nodiscard]] std::vector<VehicleType> VehiclesInTheYard() {
        std::vector<VehicleType> types;
        for (const Vehicle* vehicle :
             headless.GetWorld().FindObjectsOfType<Vehicle>(engine::IncludeInactive::Yes)) {
            types.push_back(vehicle->VehicleType());
        }
        return types;
    }
    [[nodiscard]] std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : attribution.Events()) {
            names.push_back(event.name);
        }
        return names;
    }
    [[nodiscard]] long Recorded(std::string_view event) const {
        const auto events = Events();
        return std::count(events.begin(), events.end(), event);
    }
    [[nodiscard]] BigNumber Cash() const {
        return headless.FindObjectOfType<MoneyController>()->UserMoney();
    }

    // The order of the members matters: the UI is built on the world and the automation on both.
    // Members are destroyed in reverse, so the world goes before the server, the cache folder, the
    // store and the services that it was given.
    ContentServer server;
    TemporaryFolder cache;
    RecordingAttributionService attribution;
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    engine::HeadlessWorld headless;
    engine::UiSystem ui;
    engine::UiAutomation automation;
};

TEST(VehicleSelectDelivery, BuyingTheT34FetchesItUnderTheContentBarAndListsItsParts) {
    ServedGame game;
    // The answer is slowed down so that the transfer spans many frames; otherwise the bar could be
    // gone before enough values were gathered for the check below.
    game.server.SetPacing(12, std::chrono::milliseconds(25));
    game.OpenTheWindowWithCash(T34.Price() + BigNumber(1));
    EXPECT_TRUE(game.automation.ClickButton(T34_BUY));

    std::vector<float> bars;
    ASSERT_TRUE(game.StepUntil([&] {
        // The bar is read only while its overlay is up, so the list holds nothing from before or
        // after the transfer.
        if (game.IsUp(LoadingBuilder::CONTENT_LOADING)) {
            bars.push_back(
                    game.automation
                            .FindWidget<engine::ProgressBar>(LoadingBuilder::CONTENT_LOADING_BAR)
                            .Value());
        }
        return game.VehiclesInTheYard() == std::vector<VehicleType>{VehicleType::T34};
    }));
    ASSERT_GT(bars.size(), 5u) << "the content bar was up while the package came";
    EXPECT_TRUE(std::is_sorted(bars.begin(), bars.end())) << ::testing::PrintToString(bars);
    EXPECT_GT(bars.back(), 0.0f);

    const auto events = game.Events();
    const auto unlock = std::find(events.begin(), events.end(), "unlock_vehicle_T-34");
    const auto download = std::find(events.begin(), events.end(), "download_start_vehicle_T-34");
    ASSERT_NE(unlock, events.end());
    ASSERT_NE(download, events.end());
    // Both iterators point into the same list, so the smaller one is the earlier event: the unlock
    // is recorded before the download starts.
    EXPECT_LT(unlock, download);

    ASSERT_TRUE(game.PlacedTheT34());
    const engine::GameObject& rows = game.automation.Find(BuildShopPaths::ROWS);
    ASSERT_EQ(rows.ChildCount(), 22u);
    // The rows are numbered from 1, so Part22 is the last of the 22 and has to carry the name of
    // the last part in the design.
    EXPECT_EQ(game.automation.ReadText(std::string(BuildShopPaths::ROWS) + "/Part22/" +
                                       std::string(BuildItemPaths::NAME_TEXT)),
              T34.Parts().back()->Name);
    EXPECT_EQ(game.store.Get("OPEN_VEHICLES"), "0,1");
    // The run began with the price plus 1, so the payment leaves 1 and the production since then
    // is added to it. An unpaid purchase would leave at least the price.
    EXPECT_LT(game.Cash(), T34.Price()) << "paid, then the yard's production came in";
}

TEST(VehicleSelectDelivery, AFailedFetchAsksToRetryAndTheRetryPlacesOneVehicle) {
    ServedGame game;
    game.server.SetFault(ContentServer::Fault::ServerError);
    game.OpenTheWindowWithCash(T34.Price() + BigNumber(1));
    EXPECT_TRUE(game.automation.ClickButton(T34_BUY));
    ASSERT_TRUE(game.StepUntil([&] { return game.IsUp(LoadingBuilder::POPUP_WINDOW); }));
    EXPECT_EQ(game.automation.ReadText(LoadingBuilder::POPUP_MESSAGE),
              UIVehicleSelect::DOWNLOAD_FAILED_MESSAGE);
    // By the time the popup asks, the Tiger has already left the yard, so a failed fetch leaves it
    // empty until the retry succeeds.
    EXPECT_TRUE(game.VehiclesInTheYard().empty());

    game.server.SetFault(ContentServer::Fault::None);
    game.headless.Step();
    // The click event is raised directly, without a pointer event, so this step does not depend on
    // where the button lies or on what covers it.
    game.automation.FindWidget<engine::Button>(LoadingBuilder::POPUP_OK_BUTTON).onClick.Raise();
    ASSERT_TRUE(game.PlacedTheT34());
    EXPECT_FALSE(game.IsUp(LoadingBuilder::POPUP_WINDOW));
    EXPECT_EQ(game.automation.Find(BuildShopPaths::ROWS).ChildCount(), 22u);
}

// A player's double tap: on the buy button, whose second tap lands on the face that replaced
// it, and on an unlocked vehicle, whose second tap comes long before the size answer.
TEST(VehicleSelectDelivery, DoubleTapsBuyAndSwitchOnce) {
    ServedGame game;
    game.OpenTheWindowWithCash(T34.Price() * BigNumber(3));
    game.DoubleTap(T34_BUY);
    ASSERT_TRUE(game.PlacedTheT34());
    // Three prices less one leave two. A second payment would leave about one price and fail here,
    // while the margin of 1000 above leaves room for what the yard earns meanwhile.
    EXPECT_GE(game.Cash(), T34.Price() * BigNumber(2));
    EXPECT_LT(game.Cash(), T34.Price() * BigNumber(2) + BigNumber(1000))
            << "paid once; the rest is the yard's production";
    EXPECT_EQ(game.Recorded("unlock_vehicle_T-34"), 1);
    EXPECT_EQ(game.Recorded("download_start_vehicle_T-34"), 1);
    EXPECT_EQ(game.server.RequestCount("/T34.glb"), 1);

    EXPECT_TRUE(game.automation.ClickButton(VehicleSelectPaths::OPEN_BUTTON));
    const std::string tiger = VehicleSelectPaths::Entry(
            *GameDesign::VEHICLES_BY_TYPE().at(VehicleType::TIGER), VehicleEntryPaths::OPEN);
    game.DoubleTap(tiger);
    ASSERT_TRUE(game.StepUntil([&] {
        return game.VehiclesInTheYard() == std::vector<VehicleType>{VehicleType::TIGER};
    }));
    // The list is checked again once the overlays are down, so that a second placement caused by
    // the second tap would have had time to show.
    game.WaitForTheOverlay();
    EXPECT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{VehicleType::TIGER});
    EXPECT_EQ(game.automation.Find(BuildShopPaths::ROWS).ChildCount(), 22u);
    // The one event comes from the start-up fetch, so switching back to a vehicle that was already
    // delivered records no new download.
    EXPECT_EQ(game.Recorded("download_start_vehicle_Tiger"), 1) << "only at the first start";
}

}  // namespace
}  // namespace tankyard
