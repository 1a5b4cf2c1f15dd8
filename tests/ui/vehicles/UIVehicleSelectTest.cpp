/*
 * Takes a game through a switch from one vehicle to another and stops between its steps: the pick,
 * the size answer, the download and the placing. Requests for content stay queued in the scripted
 * download manager until a test answers or fails the first one, so a test can look at the yard,
 * the overlay, the popup and the keys asked for while the switch hangs. An answer needs a request
 * that is still pending, so the order of the calls in a test is the order of the switch itself.
 * The two start tests without a choice cover the load that no pick begins, and later ones disturb
 * a switch with failures, retries, extra picks and a prestige.
 */
#include "ui/vehicles/UIVehicleSelect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toggle.h"
#include "support/ErrorLog.h"
#include "ui/buildshop/BuildShopPaths.h"
#include "ui/buildshop/UIBuildShop.h"
#include "ui/camera/NewCameraController.h"
#include "ui/hub/HubPaths.h"
#include "ui/prestige/UIPrestige.h"
#include "ui/tutorial/TutorialPaths.h"
#include "ui/upgradeshop/UIUpgradeShop.h"
#include "ui/vehicles/VehicleSelectBuilder.h"
#include "ui/vehicles/VehicleSelectGame.h"
#include "vehicles/ProgressController.h"

namespace tankyard {
namespace {

using testing::VehicleSelectGame;

constexpr VehicleType TIGER = VehicleType::TIGER;
constexpr VehicleType T34 = VehicleType::T34;
// The size of the T-34's package as the content delivery would report it.
constexpr int64_t T34_BYTES = 281492;
// Held as a string so that it compares directly with what PopupMessage() reads.
const std::string DOWNLOAD_FAILED(UIVehicleSelect::DOWNLOAD_FAILED_MESSAGE);

// A game whose Tiger the window placed at the start, with the T-34 opened since and the window
// opened again from the hub.
class YardWithTheTiger : public VehicleSelectGame {
public:
    // The Tiger has to stand before the window opens again, and the T-34 is opened in the model
    // before that too, so that its entry has an open face by the time Pick() taps it.
    YardWithTheTiger() {
        Place();
        models->VehicleModels().At(T34).isOpen = true;
        // A non-fatal check, because a fatal one returns from its function, which a constructor
        // does not allow.
        EXPECT_TRUE(automation.ClickButton(VehicleSelectPaths::OPEN_BUTTON));
    }

    // A tap on the open face of the vehicle's entry.
    void Pick(VehicleType type) {
        // The tap leads no further than the size query, which stays queued until the test answers
        // or fails it.
        EXPECT_TRUE(automation.ClickButton(Entry(type, VehicleEntryPaths::OPEN)));
    }
    [[nodiscard]] bool IsPopupUp() const { return IsShown(LoadingBuilder::POPUP_WINDOW); }
    [[nodiscard]] std::string PopupMessage() const { return Read(LoadingBuilder::POPUP_MESSAGE); }
    void ClickOk() {
        // The popup takes no click in the frame its message appeared.
        Step();
        // Raising the event runs the popup's handler inside this call, so a retry has already
        // asked for its download when ClickOk() returns.
        automation.FindWidget<engine::Button>(LoadingBuilder::POPUP_OK_BUTTON).onClick.Raise();
    }
    // The pointer is dereferenced unchecked, so the world must hold a camera controller when this
    // is called.
    NewCameraController& Camera() { return *NewCameraController::Singleton(headless.GetWorld()); }
    [[nodiscard]] std::string FirstBuildRowName() const {
        // The name of the first row tells whose parts the build shop lists, which a count of rows
        // cannot do when two vehicles have equally many.
        return Read(std::string(BuildShopPaths::ROWS) + "/Part01/" +
                    std::string(BuildItemPaths::NAME_TEXT));
    }
};

TEST(VehicleSelectStart, PlacesTheStartingVehicleAtOnceOrWaitsForAChoice) {
    // With one open vehicle there is nothing to choose, so its download starts at once; with two,
    // as "0,1" saves them, nothing is asked for and the window stays open.
    const struct {
        const char* name;
        VehicleSelectGame::Saved saved;
        std::vector<std::string> downloads;
        bool waits;
    } cases[] = {
            {"only the Tiger open", {}, {"Tiger"}, false},
            {"the T-34 open too", {{"OPEN_VEHICLES", "0,1"}}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The saved values are given at construction, so each case needs a game of its own.
        VehicleSelectGame game(c.saved);
        // The first load asks for the download directly: in the Tiger's case its key is among the
        // downloads while no size was ever queried.
        EXPECT_TRUE(game.downloads->sizeKeys.empty()) << "the start-up fetched the content already";
        EXPECT_EQ(game.downloads->downloadKeys, c.downloads);
        EXPECT_EQ(game.IsWindowOpen(), c.waits);
        EXPECT_FALSE(game.IsShown(VehicleSelectPaths::CLOSE_BUTTON))
                << "no vehicle stands in the yard to go back to";
        game.WaitForTheOverlay();
        EXPECT_EQ(game.IsShown(LoadingBuilder::GENERAL_LOADING), !c.waits)
                << "the overlay lifts for a choice, or stays until the vehicle stands";
    }
}

TEST(VehicleSelectStart, TheStartingVehicleStandsInTheYardAndInBothShops) {
    VehicleSelectGame game;
    game.Place();
    EXPECT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{TIGER});
    EXPECT_EQ(game.automation.Find(BuildShopPaths::ROWS).ChildCount(), 22u);
    // The tab goes on before the search below, which does not ask for inactive objects and whose
    // result is dereferenced at once.
    EXPECT_TRUE(game.automation.ClickToggle(HubPaths::UPGRADE_TAB));
    EXPECT_EQ(game.headless.FindObjectOfType<UIUpgradeShop>()->Items().size(), 22u);
    EXPECT_FALSE(game.IsShown(LoadingBuilder::GENERAL_LOADING));
    EXPECT_FALSE(game.window->IsSwitchPending());
}

// The tutorial hears of every load, and keeps the Tanks button hidden until it ends.
TEST(VehicleSelectStart, TheTutorialStartsWithTheFirstLoadAndHidesTheTanksButton) {
    // Step "0" shows the tutorial's first step after the load and so hides the button; with "4"
    // saved that step stays away and the button is there.
    const struct {
        const char* step;
        bool tutorialShown;
    } cases[] = {{"0", true}, {"4", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("saved step ") + c.step);
        VehicleSelectGame game(VehicleSelectGame::Saved{{"TUTORIAL_STEP", c.step}});
        game.Place();
        EXPECT_EQ(game.IsShown(TutorialPaths::STEP1), c.tutorialShown);
        EXPECT_EQ(game.IsShown(VehicleSelectPaths::OPEN_BUTTON), !c.tutorialShown);
    }
}

TEST(VehicleSelectSwitch, ChoosingTheVehicleInTheYardOnlyClosesTheWindow) {
    YardWithTheTiger game;
    // The pointer is kept because the type alone could not tell this Tiger from a new one put in
    // its place.
    const Vehicle* tiger = ProgressController::Vehicle(game.headless.GetWorld());
    ASSERT_TRUE(game.IsShown(VehicleSelectPaths::CLOSE_BUTTON));
    game.Pick(TIGER);
    EXPECT_FALSE(game.IsWindowOpen());
    EXPECT_TRUE(game.downloads->sizeKeys.empty());
    // The one key here comes from the start-up, so the pick has asked for nothing.
    EXPECT_EQ(game.downloads->downloadKeys, std::vector<std::string>{"Tiger"});
    // A destroyed vehicle goes only when the frame ends, so a needless replacement would not show
    // before this step.
    game.Step();
    EXPECT_EQ(ProgressController::Vehicle(game.headless.GetWorld()), tiger);
}

// The size answer decides the overlay's view and whether the download is reported; from that
// answer on the old vehicle no longer counts, though it is destroyed only at the frame's end.
TEST(VehicleSelectSwitch, TheSizeAnswerTakesTheOldVehicleAwayUnderTheOverlayThatFits) {
    const struct {
        const char* name;
        int64_t bytes;
        std::string_view view;
        bool reported;
    } cases[] = {
            {"content on the device", 0, LoadingBuilder::GENERAL_LOADING, false},
            {"content to fetch", T34_BYTES, LoadingBuilder::CONTENT_LOADING, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        YardWithTheTiger game;
        // Read before the view is turned, as the yaw the camera has to return to. The ASSERT after
        // the turn makes sure that the later comparison can fail at all.
        const float homeYaw = game.Camera().Rx();
        game.Camera().Orbit({40, 0});
        ASSERT_NE(game.Camera().Rx(), homeYaw) << "the player turned the view";
        game.Pick(T34);
        EXPECT_EQ(game.downloads->sizeKeys, std::vector<std::string>{"T-34"});
        EXPECT_TRUE(game.IsWindowOpen()) << "the window waits for the answer";
        EXPECT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{TIGER});

        // Up to here the pick has changed nothing in the yard. The answer does it all in one call:
        // with 0 bytes the general overlay comes up, with 281492 the one for content.
        game.downloads->AnswerSize(c.bytes);
        EXPECT_TRUE(game.VehiclesInTheYard().empty());
        EXPECT_FALSE(game.IsWindowOpen());
        EXPECT_TRUE(game.IsShown(c.view));
        EXPECT_FLOAT_EQ(game.Camera().Rx(), homeYaw) << "the camera turned back home";
        const auto events = game.Events();
        // Counted and not just searched for, so that a download reported twice fails as well.
        EXPECT_EQ(std::count(events.begin(), events.end(), "download_start_vehicle_T-34"),
                  c.reported ? 1 : 0);
        // No frame has been stepped since the answer. The window is turned on by hand only to read
        // its close button in this gap, and off again so that the switch goes on as before.
        game.window->GetGameObject().SetActive(true);
        EXPECT_FALSE(game.IsShown(VehicleSelectPaths::CLOSE_BUTTON))
                << "a vehicle on its way out does not count";
        game.window->GetGameObject().SetActive(false);

        game.Place();
        EXPECT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{T34});
        EXPECT_EQ(game.downloads->downloadKeys, (std::vector<std::string>{"Tiger", "T-34"}));
        // The build shop must have been filled again: its first row carries the name of the T-34's
        // first part, no longer the Tiger's.
        EXPECT_EQ(game.FirstBuildRowName(),
                  GameDesign::VEHICLES_BY_TYPE().at(T34)->Parts().front()->Name);
        EXPECT_FALSE(game.IsShown(c.view));
        EXPECT_FALSE(game.window->IsSwitchPending());
    }
}

// A prestige that closes the vehicle in the yard brings the Tiger back; one that leaves it open
// changes nothing.
TEST(VehicleSelectSwitch, APrestigeThatClosesTheShownVehicleSwitchesToTheTiger) {
    YardWithTheTiger game;
    game.Pick(T34);
    game.downloads->AnswerSize(0);
    game.Place();
    ASSERT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{T34});

    // Searched for among inactive objects too, since the prestige window need not be showing. The
    // test raises its event itself, so no real prestige runs and the model keeps the values set
    // here.
    auto& prestige = *game.headless.FindObjectOfType<UIPrestige>(engine::IncludeInactive::Yes);
    prestige.Prestiged.Raise();
    EXPECT_FALSE(game.window->IsSwitchPending()) << "the T-34 is still open";

    // The model has to change before the event is raised, because the window decides on the switch
    // during that call.
    game.models->VehicleModels().At(T34).isOpen = false;
    prestige.Prestiged.Raise();
    EXPECT_TRUE(game.window->IsSwitchPending());
    // The way back to the Tiger is an ordinary switch with a size query of its own, so it needs an
    // answer like the one after a pick.
    game.downloads->AnswerSize(0);
    game.Place();
    EXPECT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{TIGER});
}

TEST(VehicleSelectSwitch, TheDownloadsProgressMovesTheContentBar) {
    YardWithTheTiger game;
    game.Pick(T34);
    game.downloads->AnswerSize(T34_BYTES);
    game.downloads->ReportProgress(0.5f);
    // Forty frames and a tolerance of 0.01 let the bar take its time: the test asks where it ends
    // up, not how it gets there.
    game.Step(40);
    EXPECT_NEAR(game.automation.FindWidget<engine::ProgressBar>(LoadingBuilder::CONTENT_LOADING_BAR)
                        .Value(),
                0.5f, 0.01f);
}

// A retry after a failed size query is the whole switch: without the old vehicle's removal, the
// new one would stand beside it.
TEST(VehicleSelectSwitch, ARetryAfterAFailedSizeQueryMakesTheWholeSwitch) {
    YardWithTheTiger game;
    const float homeYaw = game.Camera().Rx();
    game.Pick(T34);
    // The failure comes before any size is known, so the Tiger must still be standing behind the
    // content overlay and the popup.
    game.downloads->FailSize();
    ASSERT_TRUE(game.IsPopupUp());
    EXPECT_EQ(game.PopupMessage(), DOWNLOAD_FAILED);
    EXPECT_TRUE(game.IsShown(LoadingBuilder::CONTENT_LOADING));
    EXPECT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{TIGER});

    // The view is turned only after the failure, so it can be the retry alone that brings the
    // camera home.
    game.Camera().Orbit({40, 0});
    ASSERT_NE(game.Camera().Rx(), homeYaw) << "the player turned the view";
    game.ClickOk();
    EXPECT_TRUE(game.VehiclesInTheYard().empty());
    EXPECT_FALSE(game.IsWindowOpen());
    EXPECT_FLOAT_EQ(game.Camera().Rx(), homeYaw);
    // The retry goes straight to the download: no size is answered anywhere in this test, yet the
    // T-34's key has been asked for.
    EXPECT_EQ(game.downloads->downloadKeys, (std::vector<std::string>{"Tiger", "T-34"}));
    game.Place();
    EXPECT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{T34});
    EXPECT_FALSE(game.IsPopupUp());
}

TEST(VehicleSelectSwitch, AFailedDownloadIsRetriedAsOftenAsItFails) {
    YardWithTheTiger game;
    game.Pick(T34);
    game.downloads->AnswerSize(T34_BYTES);
    for (int failure = 1; failure <= 2; ++failure) {
        SCOPED_TRACE(failure);
        // This needs a pending download: the size answer supplies the first one, and each
        // ClickOk() the one for the next round.
        game.downloads->FailDownload();
        ASSERT_TRUE(game.IsPopupUp());
        EXPECT_EQ(game.PopupMessage(), DOWNLOAD_FAILED);
        EXPECT_TRUE(game.IsShown(LoadingBuilder::CONTENT_LOADING)) << "the overlay stays up";
        game.ClickOk();
        // Failing took the old request off the queue, so exactly one means that the retry asked
        // once and not twice.
        EXPECT_EQ(game.downloads->PendingDownloads(), 1u) << "dismissing asked again";
    }
    game.Place();
    EXPECT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{T34});
    // One T-34 for the first attempt and one for each of the two retries, after the start-up's
    // Tiger.
    EXPECT_EQ(game.downloads->downloadKeys,
              (std::vector<std::string>{"Tiger", "T-34", "T-34", "T-34"}));
}

// From the pick to the placed vehicle nothing else is picked: neither a second pick nor a late or
// repeated answer starts another switch.
TEST(VehicleSelectSwitch, PicksAndAnswersDuringASwitchChangeNothing) {
    // These call the window's handlers directly, because the entries take no taps during a switch
    // and a click would never reach the code that has to ignore them.
    const struct {
        const char* name;
        std::function<void(YardWithTheTiger&)> interfere;
    } cases[] = {
            {"the same pick again",
             [](YardWithTheTiger& game) {
                 game.window->OnVehicleSelect(VehicleSelectGame::Design(T34));
             }},
            {"another pick",
             [](YardWithTheTiger& game) {
                 game.window->OnVehicleSelect(VehicleSelectGame::Design(VehicleType::SHERMAN));
             }},
            {"a size answer for another key",
             [](YardWithTheTiger& game) {
                 game.window->OnGetVehicleDownloadSizeComplete("Sherman", 0);
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        YardWithTheTiger game;
        game.Pick(T34);
        EXPECT_FALSE(game.IsInteractable(VehicleSelectGame::Entry(T34, VehicleEntryPaths::OPEN)));
        EXPECT_FALSE(game.IsInteractable(VehicleSelectGame::Entry(TIGER, VehicleEntryPaths::OPEN)));
        c.interfere(game);
        EXPECT_EQ(game.downloads->sizeKeys, std::vector<std::string>{"T-34"});
        EXPECT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{TIGER});

        game.downloads->AnswerSize(0);
        // The same answer once more, when its query is already settled. If it counted, the T-34
        // would appear twice among the download keys below.
        game.window->OnGetVehicleDownloadSizeComplete("T-34", 0);
        game.Place();
        EXPECT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{T34});
        EXPECT_EQ(game.downloads->downloadKeys, (std::vector<std::string>{"Tiger", "T-34"}));
        // Rows made twice for the new vehicle would give 44 here instead of 22.
        EXPECT_EQ(game.automation.Find(BuildShopPaths::ROWS).ChildCount(), 22u);
        EXPECT_FALSE(game.IsWindowOpen());
        EXPECT_FALSE(game.window->IsSwitchPending());
    }
}

// A missing record or an unusable template fails as a download does: the popup asks to retry,
// nothing half-made stays in the yard, and once the fault is gone the retry places one vehicle.
TEST(VehicleSelectSwitch, AMissingRecordOrAnEmptyTemplateIsAFailedDownload) {
    const struct {
        const char* name;
        const char* logged;
        std::function<void(YardWithTheTiger&)> fail;
        std::function<void(YardWithTheTiger&)> mend;
    } cases[] = {
            {"no content record", "has no content record",
             [](YardWithTheTiger& game) {
                 // This is a copy, so the window knows nothing of the removal until the list is
                 // set again, which must happen before the pick.
                 auto contents = game.window->VehicleContents();
                 std::erase_if(contents, [](const VehicleContentHolder& record) {
                     return record.vehicleType == T34;
                 });
                 game.window->SetVehicleContents(contents);
                 game.Pick(T34);
             },
             [](YardWithTheTiger& game) {
                 game.window->SetVehicleContents(VehicleSelectBuilder::VehicleContents());
             }},
            {"a template without its recipe", "holds no vehicle template",
             [](YardWithTheTiger& game) {
                 game.Pick(T34);
                 // The size answer is what queues the download that the next line completes with
                 // the damaged root.
                 game.downloads->AnswerSize(0);
                 game.downloads->CompleteDownloadWithoutTemplate(false);
             },
             [](YardWithTheTiger&) {
             }},
            {"a recipe that makes nothing", "holds no vehicle template",
             [](YardWithTheTiger& game) {
                 game.Pick(T34);
                 game.downloads->AnswerSize(0);
                 game.downloads->CompleteDownloadWithoutTemplate(true);
             },
             [](YardWithTheTiger&) {
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Announced before the game exists, and so before the error can be logged.
        ExpectErrorLog(c.logged);
        YardWithTheTiger game;
        c.fail(game);
        ASSERT_TRUE(game.IsPopupUp());
        EXPECT_EQ(game.PopupMessage(), DOWNLOAD_FAILED);
        // At most one, not an exact number, because the cases fail at different steps: without a
        // record no size was answered and the Tiger may still stand, while a bad template arrives
        // after the Tiger has gone.
        EXPECT_LE(game.VehiclesInTheYard().size(), 1u);

        // The fault must be gone before the click, since ClickOk() starts the retry at once.
        c.mend(game);
        game.ClickOk();
        game.Place();
        EXPECT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{T34});
        EXPECT_FALSE(game.IsPopupUp());
    }
}

// Between the old vehicle's end and the new one's arrival the shops still list the old parts;
// their rows know the parts are gone, so that neither a frame nor a tap touches one.
TEST(VehicleSelectSwitch, TheShopsRowsLetGoOfTheOldPartsUntilTheNewVehicleStands) {
    YardWithTheTiger game;
    // Turned on behind the window, so that the upgrade shop has made its rows.
    game.automation.FindWidget<engine::Toggle>(HubPaths::UPGRADE_TAB).SetIsOn(true);
    game.Step();
    auto* upgradeShop = game.headless.FindObjectOfType<UIUpgradeShop>();
    // With the upgrade tab on, the build shop may be inactive, so the search has to include such
    // objects. Both shop pointers are used again after the switch.
    auto* buildShop = game.headless.FindObjectOfType<UIBuildShop>(engine::IncludeInactive::Yes);
    game.models->VehicleModels().At(TIGER).parts()[0].SetStage(1);
    // Plenty of cash, so that an empty purse is not what keeps the taps below from buying.
    game.SetCash(BigNumber(1000000));
    game.Pick(T34);
    game.downloads->AnswerSize(T34_BYTES);
    // The download stays unanswered, so these frames run in the gap: the Tiger is destroyed and
    // nothing has replaced it.
    game.Step(3);
    ASSERT_TRUE(game.VehiclesInTheYard().empty());
    const std::string cash = game.Cash();

    // The handlers are called directly, so a hidden or disabled button cannot keep the tap from
    // the row. Each must cope with an Item() that is null.
    for (UIBuildItem* row : buildShop->Items()) {
        EXPECT_EQ(row->Item(), nullptr);
        row->OnBuyButtonClick();
        row->UpdateItem();
    }
    for (UIUpgradeItem* row : upgradeShop->Items()) {
        EXPECT_EQ(row->Item(), nullptr);
        row->OnBuyButtonClick();
        row->UpdateVisuals();
    }
    // The same gap is then crossed by the shops' own refresh and by changing tabs both ways, with
    // frames in between for whatever the rows do each frame.
    upgradeShop->UpdateItems();
    buildShop->UpdateItems();
    game.automation.FindWidget<engine::Toggle>(HubPaths::BUILD_TAB).SetIsOn(true);
    game.Step();
    game.automation.FindWidget<engine::Toggle>(HubPaths::UPGRADE_TAB).SetIsOn(true);
    game.Step(3);
    EXPECT_EQ(game.Cash(), cash) << "nothing was bought for a part that is gone";

    game.Place();
    // Items() is asked again rather than kept from before, as the rows may have been made anew for
    // the T-34.
    EXPECT_EQ(buildShop->Items().front()->Item()->VehicleType(), T34);
    EXPECT_EQ(upgradeShop->Items().front()->Item()->VehicleType(), T34);
}

TEST(VehicleSelectSwitch, AWindowWaitingForAChoiceShowsItsCloseButtonOnceAVehicleStands) {
    VehicleSelectGame game(VehicleSelectGame::Saved{{"OPEN_VEHICLES", "0,1"}});
    game.WaitForTheOverlay();
    EXPECT_TRUE(
            game.automation.ClickButton(VehicleSelectGame::Entry(T34, VehicleEntryPaths::OPEN)));
    // A choice at the start goes through the size query too, unlike the load of a sole open
    // vehicle, so there is a request here to answer.
    game.downloads->AnswerSize(0);
    game.Place();
    EXPECT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{T34});
    // The switch closed the window, so it has to be opened again before its close button can be
    // looked for.
    EXPECT_TRUE(game.automation.ClickButton(VehicleSelectPaths::OPEN_BUTTON));
    EXPECT_TRUE(game.IsShown(VehicleSelectPaths::CLOSE_BUTTON));
    EXPECT_TRUE(game.automation.ClickButton(VehicleSelectPaths::CLOSE_BUTTON));
    EXPECT_FALSE(game.IsWindowOpen());
}

}  // namespace
}  // namespace tankyard
