/*
 * Checks what the entries of the vehicle window show and what a tap on them does, from the lists
 * and faces to the price, the progress text and the purchase. Tests that need a game change the
 * cash or the model, let a frame pass or show the window again, and then read the widgets back. A
 * purchase ends in the same switch as a pick, so it leaves a size query in the scripted download
 * manager; the number of those queries tells how often a vehicle was picked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "design/ComingSoon.h"
#include "ui/vehicles/UIOpenVehicleButton.h"
#include "ui/vehicles/UIVehicleCategory.h"
#include "ui/vehicles/VehicleSelectGame.h"

namespace tankyard {
namespace {

using testing::VehicleSelectGame;

constexpr VehicleType TIGER = VehicleType::TIGER;
constexpr VehicleType T34 = VehicleType::T34;
const std::string T34_BUY = VehicleSelectGame::Entry(T34, VehicleEntryPaths::BUY_BUTTON);

// The Tiger placed at the start, the window opened again from the hub.
class OpenWindow : public VehicleSelectGame {
public:
    // The Tiger must be placed first, since the window is opened here with the hub's button and
    // Reopen() later needs a close button, which shows only while a vehicle stands in the yard.
    OpenWindow() {
        Place();
        EXPECT_TRUE(automation.ClickButton(VehicleSelectPaths::OPEN_BUTTON));
    }

    // The window shown again, as the player does to see what changed.
    void Reopen() {
        EXPECT_TRUE(automation.ClickButton(VehicleSelectPaths::CLOSE_BUTTON));
        EXPECT_TRUE(automation.ClickButton(VehicleSelectPaths::OPEN_BUTTON));
    }
    // Gives the names of the child objects in their order, so a comparison checks the order too.
    // They are names such as "STUG3", not the text a player reads, which is "StuG III".
    [[nodiscard]] std::vector<std::string> EntryNames(std::string_view list) const {
        std::vector<std::string> names;
        const engine::GameObject& entries = automation.Find(list);
        for (std::size_t index = 0; index < entries.ChildCount(); ++index) {
            names.push_back(entries.GetChild(index).Name());
        }
        return names;
    }
    // The names of the faces an entry shows.
    [[nodiscard]] std::vector<std::string> Faces(VehicleType type) const {
        std::vector<std::string> shown;
        // All three faces are asked about, so a result with just one name also proves that the
        // other two are hidden.
        for (const std::string_view face : {VehicleEntryPaths::OPEN, VehicleEntryPaths::AVAILABLE,
                                            VehicleEntryPaths::COMING_SOON}) {
            if (IsShown(Entry(type, face))) {
                shown.emplace_back(face);
            }
        }
        return shown;
    }
    // Keeps repeated events, so one reported twice makes the list longer than expected.
    [[nodiscard]] std::vector<std::string> EventsNamed(std::string_view prefix) const {
        std::vector<std::string> named;
        for (const std::string& event : Events()) {
            if (event.starts_with(prefix)) {
                named.push_back(event);
            }
        }
        return named;
    }
    // Two taps at the widget's centre in one frame, as a quick double tap of a player comes in.
    void DoubleTap(std::string_view path) {
        // The point is taken once, before the first tap, because the button may be gone after it.
        // All four events are queued before the frame that handles them.
        const glm::vec2 point = automation.CenterOf(path);
        for (int tap = 0; tap < 2; ++tap) {
            headless.GetWorld().QueuePointerEvent({engine::PointerEventType::Down, point});
            headless.GetWorld().QueuePointerEvent({engine::PointerEventType::Up, point});
        }
        Step();
    }
    // Static, so that the tables of cases can use a price before any game has been made.
    static BigNumber PriceOf(VehicleType type) { return Design(type).Price(); }
};

TEST(VehicleEntries, EachSideListsItsVehiclesInTheDesignOrderWithTheFaceThatFits) {
    OpenWindow game;
    EXPECT_EQ(game.EntryNames(VehicleSelectPaths::AXIS_ENTRIES),
              (std::vector<std::string>{"TIGER", "STUG3"}));
    EXPECT_EQ(game.EntryNames(VehicleSelectPaths::ALLIES_ENTRIES),
              (std::vector<std::string>{"T34", "SHERMAN"}));

    EXPECT_EQ(game.Faces(TIGER), std::vector<std::string>{"Open"});
    EXPECT_EQ(game.Read(game.Entry(TIGER, VehicleEntryPaths::OPEN_NAME)), "Tiger");
    EXPECT_EQ(game.Read(game.Entry(TIGER, VehicleEntryPaths::OPEN_PROGRESS)), "0%");
    EXPECT_TRUE(game.IsShown(game.Entry(TIGER, VehicleEntryPaths::OPEN_SELECTED)));
    // The prices are compared as the buttons show them, in their short form, so this does not
    // check the exact amounts.
    const struct {
        VehicleType type;
        const char* name;
        const char* price;
    } locked[] = {
            {T34, "T-34", "15M"},
            {VehicleType::SHERMAN, "Sherman", "1.5T"},
            {VehicleType::STUG3, "StuG III", "15T"},
    };
    for (const auto& vehicle : locked) {
        SCOPED_TRACE(vehicle.name);
        EXPECT_EQ(game.Faces(vehicle.type), std::vector<std::string>{"Available"});
        EXPECT_EQ(game.Read(game.Entry(vehicle.type, VehicleEntryPaths::AVAILABLE_NAME)),
                  vehicle.name);
        EXPECT_EQ(game.Read(game.Entry(vehicle.type, VehicleEntryPaths::BUY_BUTTON)),
                  vehicle.price);
    }
}

// More cash than the price is needed, not just as much.
TEST(VehicleEntries, TheBuyButtonTakesTapsOnlyWithMoreCashThanThePrice) {
    const struct {
        const char* name;
        BigNumber cash;
        bool buys;
    } cases[] = {
            {"one less than the price", OpenWindow::PriceOf(T34) - BigNumber(1), false},
            {"the price", OpenWindow::PriceOf(T34), false},
            {"one more than the price", OpenWindow::PriceOf(T34) + BigNumber(1), true},
    };
    // One game serves all the cases, as only the cash differs. The step after setting it gives the
    // button a frame to follow.
    OpenWindow game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.SetCash(c.cash);
        game.Step();
        EXPECT_EQ(game.IsInteractable(T34_BUY), c.buys);
    }
}

TEST(VehicleEntries, BuyingReportsTheUnlockPaysOpensAndSwitchesToTheVehicle) {
    OpenWindow game;
    // One more than the price is the least that buys, and it leaves exactly the "1" checked below.
    game.SetCash(OpenWindow::PriceOf(T34) + BigNumber(1));
    game.Step();
    EXPECT_TRUE(game.automation.ClickButton(T34_BUY));
    EXPECT_EQ(game.Cash(), "1");
    EXPECT_TRUE(game.models->VehicleModels().At(T34).isOpen);
    EXPECT_EQ(game.Faces(T34), std::vector<std::string>{"Open"}) << "the face switched at once";
    // The size has not been answered yet, so the payment, the new face and the saved list do not
    // wait for the download.
    EXPECT_EQ(game.downloads->sizeKeys, std::vector<std::string>{"T-34"});
    EXPECT_EQ(game.store.Get("OPEN_VEHICLES"), "0,1");

    // A size above zero, because a download of 0 bytes is not reported and the order of the two
    // events could not be checked.
    game.downloads->AnswerSize(281492);
    game.Place();
    EXPECT_EQ(game.VehiclesInTheYard(), std::vector<VehicleType>{T34});
    const auto events = game.Events();
    const auto unlock = std::find(events.begin(), events.end(), "unlock_vehicle_T-34");
    const auto download = std::find(events.begin(), events.end(), "download_start_vehicle_T-34");
    // Both events must be found before their places are compared: a missing download would give
    // the end of the list, and any unlock comes before that.
    ASSERT_NE(unlock, events.end());
    ASSERT_NE(download, events.end());
    EXPECT_LT(unlock, download);
}

// However the second tap comes, in the same frame as the first or on the face that replaced the
// buy button, the vehicle is paid for and picked once.
TEST(VehicleEntries, ASecondTapOnABoughtVehicleBuysAndPicksNothing) {
    const struct {
        const char* name;
        std::function<void(OpenWindow&)> tapTwice;
    } cases[] = {
            {"two taps in one frame",
             [](OpenWindow& game) {
                 game.DoubleTap(T34_BUY);
             }},
            {"the buy handler twice",
             [](OpenWindow& game) {
                 // Raising the event skips the check whether the button takes taps, so the handler
                 // itself has to refuse the second call.
                 auto& buy = game.automation.FindWidget<engine::Button>(T34_BUY);
                 buy.onClick.Raise();
                 buy.onClick.Raise();
             }},
            {"a tap on the new face",
             [](OpenWindow& game) {
                 EXPECT_TRUE(game.automation.ClickButton(T34_BUY));
                 // This taps the place of the entry and not a named button, so it lands on
                 // whatever face is there after the purchase.
                 game.automation.Click(game.Entry(T34));
             }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWindow game;
        // Cash for three purchases, so a second one would not fail for lack of money. One purchase
        // leaves twice the price, two would leave it once.
        game.SetCash(OpenWindow::PriceOf(T34) * BigNumber(3));
        game.Step();
        c.tapTwice(game);
        EXPECT_EQ(game.Cash(), (OpenWindow::PriceOf(T34) * BigNumber(2)).ToString());
        EXPECT_EQ(game.EventsNamed("unlock_vehicle"),
                  std::vector<std::string>{"unlock_vehicle_T-34"});
        EXPECT_EQ(game.downloads->sizeKeys, std::vector<std::string>{"T-34"});
    }
}

TEST(VehicleEntries, APlaceholderShowsOnlyItsFaceAndIgnoresTaps) {
    OpenWindow game;
    const ComingSoon placeholder(VehicleCategory::AXIS);
    auto* category = game.automation.FindWidget<UIVehicleCategory>(VehicleSelectPaths::AXIS)
                             .AddEntry(placeholder);
    ASSERT_NE(category, nullptr);
    game.Step();
    // The path is put together by hand, because Entry() takes a vehicle type and a placeholder has
    // none.
    const std::string entry = std::string(VehicleSelectPaths::AXIS_ENTRIES) + "/COMING_SOON";
    EXPECT_FALSE(game.IsShown(entry + "/" + std::string(VehicleEntryPaths::OPEN)));
    EXPECT_FALSE(game.IsShown(entry + "/" + std::string(VehicleEntryPaths::AVAILABLE)));
    EXPECT_EQ(game.Read(entry + "/" + std::string(VehicleEntryPaths::COMING_SOON_NAME)),
              "Coming soon");
    game.automation.Click(entry);
    EXPECT_TRUE(game.IsWindowOpen());
    // A tap that was taken for a pick would have left a size query here.
    EXPECT_TRUE(game.downloads->sizeKeys.empty());
}

// The mean of the parts' progress, rounded down to whole percent, whenever the window shows.
TEST(VehicleEntries, TheBuildProgressReadsTheMeanOfThePartsRoundedDown) {
    // Parts with an even index get the first value and the others the second, so 1 and 0 average
    // to 0.5 when the number of parts is even. At 0.999 the mean is 99.9 percent, which must read
    // 99% and not 100%, so that only a finished vehicle looks finished.
    const struct {
        const char* name;
        float everyOther;
        float theRest;
        const char* shown;
    } cases[] = {
            {"nothing built", 0.0f, 0.0f, "0%"},
            {"half the parts finished", 1.0f, 0.0f, "50%"},
            {"every part nearly finished", 0.999f, 0.999f, "99%"},
            {"every part finished", 1.0f, 1.0f, "100%"},
    };
    OpenWindow game;
    VehicleModel& t34 = game.models->VehicleModels().At(T34);
    // Progress is read from the open face, so the vehicle has to be open before the window shows
    // again.
    t34.isOpen = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t index = 0; index < t34.parts().size(); ++index) {
            t34.parts()[index].SetProgress(index % 2 == 0 ? c.everyOther : c.theRest);
        }
        // The text is renewed when the window shows, so without this the entry could still read
        // the value of the case before.
        game.Reopen();
        EXPECT_EQ(game.Read(game.Entry(T34, VehicleEntryPaths::OPEN_PROGRESS)), c.shown);
    }
}

TEST(VehicleEntries, AProgressOutsideZeroToOneIsShownWithinIt) {
    // NaN compares false with every number, so a plain clamp would pass it through; it has to come
    // out as 0%. The infinite value ends at the upper bound just as 1.5 does.
    const struct {
        float progress;
        const char* shown;
    } cases[] = {
            {std::numeric_limits<float>::quiet_NaN(), "0%"},
            {-0.5f, "0%"},
            {1.5f, "100%"},
            {std::numeric_limits<float>::infinity(), "100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        // The formatting is a static function, so no game is needed here.
        EXPECT_EQ(UIOpenVehicleButton::FormatProgressText(c.progress), c.shown);
    }
}

TEST(VehicleEntries, TheMarkShowsOnTheVehicleInTheYard) {
    OpenWindow game;
    game.models->VehicleModels().At(T34).isOpen = true;
    // Shows the window again after the change in the model, so that the T-34 has an open face to
    // tap.
    game.Reopen();
    EXPECT_TRUE(game.automation.ClickButton(game.Entry(T34, VehicleEntryPaths::OPEN)));
    game.downloads->AnswerSize(0);
    game.Place();
    EXPECT_TRUE(game.automation.ClickButton(VehicleSelectPaths::OPEN_BUTTON));
    EXPECT_TRUE(game.IsShown(game.Entry(T34, VehicleEntryPaths::OPEN_SELECTED)));
    // Both entries are checked, since the mark has to move: one that was only added would still
    // show on the Tiger.
    EXPECT_FALSE(game.IsShown(game.Entry(TIGER, VehicleEntryPaths::OPEN_SELECTED)));
}

}  // namespace
}  // namespace tankyard
