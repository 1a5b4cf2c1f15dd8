/*
 * Assembles the daily calendar's object tree and connects its parts. BuildDailyRewards makes the
 * root with its UIDailyRewards, looks up the receive window, makes the boost animation and passes
 * what the days need to BuildWindow in a Shared. BuildWindow turns each entry of the CALENDAR
 * table into a row through BuildDay, where AddReward picks the reward component by the day's kind.
 * The calendar receives the rows in table order, so reordering the table reorders the rewards. The
 * window starts inactive, while the root that carries the calendar stays active.
 */
#include "ui/daily/DailyRewardsBuilder.h"

#include <array>
#include <string>
#include <vector>

#include "economy/ProductionBoostController.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/Widgets.h"
#include "ui/daily/DailyPaths.h"
#include "ui/daily/UIDailyRewardBoost.h"
#include "ui/daily/UIDailyRewardCrystals.h"
#include "ui/daily/UIDailyRewardSpin.h"
#include "ui/daily/UIDailyRewardTimeWarp.h"
#include "ui/daily/UIDailyRewards.h"
#include "ui/timewarp/TimeWarpPaths.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

namespace {

using engine::GameObject;

// Selects the reward component in AddReward and, with it, the unit of a day's amount.
enum class DayKind { Boost, Crystals, Spins, TimeWarp };

struct Day {
    DayKind kind;
    // Uses of the boost, crystals, spins, or seconds of production.
    int amount;
    // The inventory boost of a Boost day.
    unsigned boostId;
    // Written by hand, so it has to be changed together with the kind and amount: 1800 seconds is
    // the "30 minute time warp", since 1800 / 60 = 30.
    const char* description;
};

// Two weeks that cycle through the four kinds, each round a step richer: a boost to start the
// day, crystals, spins for the wheel and a time warp. The boosts climb the inventory from the
// free x2 to the x8, which otherwise costs the most crystals, so that a player who comes back
// every day gets a taste of each; the last day pays the most crystals.
constexpr std::array<Day, 14> CALENDAR = {{
        {DayKind::Boost, 2, ProductionBoostController::BOOST_ID_X2_M5, "2 x2 boosts"},
        {DayKind::Crystals, 5, 0, "5 crystals"},
        {DayKind::Spins, 1, 0, "1 spin"},
        {DayKind::TimeWarp, 1800, 0, "30 minute time warp"},
        {DayKind::Boost, 1, ProductionBoostController::BOOST_ID_X4_S300, "1 x4 boost"},
        {DayKind::Crystals, 10, 0, "10 crystals"},
        {DayKind::Spins, 2, 0, "2 spins"},
        {DayKind::TimeWarp, 3600, 0, "1 hour time warp"},
        {DayKind::Boost, 1, ProductionBoostController::BOOST_ID_X6_S400, "1 x6 boost"},
        {DayKind::Crystals, 15, 0, "15 crystals"},
        {DayKind::Spins, 3, 0, "3 spins"},
        {DayKind::TimeWarp, 7200, 0, "2 hour time warp"},
        {DayKind::Boost, 1, ProductionBoostController::BOOST_ID_X8_S500, "1 x8 boost"},
        {DayKind::Crystals, 30, 0, "30 crystals"},
}};

constexpr float ROW_HEIGHT = 64;

// What the rewards need from outside their row, bundled to pass through BuildWindow and BuildDay
// unchanged. The receive window is a pointer because it may be null; the other two always exist.
struct Shared {
    UIRoulette& roulette;
    UITimeWarpReceiveWindow* receive;
    GameObject& animation;
};

// Adds the component that grants the day, gives it the objects its kind needs and returns it as
// the base class, which is all that BuildDay and the calendar's list deal with.
UIDailyReward& AddReward(GameObject& row, const Day& day, const Shared& shared,
                         engine::Text& description) {
    switch (day.kind) {
        case DayKind::Boost: {
            auto& reward = row.AddComponent<UIDailyRewardBoost>();
            reward.SetAmount(day.amount);
            reward.SetBoostId(day.boostId);
            reward.SetRewardAnimation(&shared.animation);
            return reward;
        }
        case DayKind::Crystals: {
            auto& reward = row.AddComponent<UIDailyRewardCrystals>();
            reward.SetAmount(day.amount);
            // Only this kind takes over the label: its Start replaces the table's "5 crystals"
            // with "Crystals 5".
            reward.SetAmountText(&description);
            return reward;
        }
        case DayKind::Spins: {
            auto& reward = row.AddComponent<UIDailyRewardSpin>();
            reward.SetAmount(day.amount);
            reward.SetRoulette(&shared.roulette);
            return reward;
        }
        // Leaves the switch for the code below it, so the function returns a reward on every path.
        // A kind added without a case of its own would end up there too and become a time warp.
        case DayKind::TimeWarp:
            break;
    }
    auto& reward = row.AddComponent<UIDailyRewardTimeWarp>();
    reward.SetDuration(day.amount);
    reward.SetReceiveTimeWarpWindow(shared.receive);
    return reward;
}

UIDailyReward& BuildDay(GameObject& content, int number, const Day& day, const Shared& shared) {
    // The path for day 3 ends in "Day3", which becomes the row's name. The width of 0 is only a
    // placeholder, because the list's layout controls the width of its rows; the height is the
    // row's own.
    GameObject& row = Panel(content, PathName(DailyPaths::Day(number)), {.size = {0, ROW_HEIGHT}},
                            UIPalette::PANEL);
    Label(row, "DayText", Pin(Anchor::LEFT, {12, 0}, {90, 40}), "Day " + std::to_string(number),
          {.fontSize = 20, .alignment = engine::Alignment::MiddleLeft});
    engine::Text& description =
            Label(row, "Description", Pin(Anchor::LEFT, {100, 0}, {220, 40}), day.description,
                  {.fontSize = 18, .alignment = engine::Alignment::MiddleLeft});
    UIDailyReward& reward = AddReward(row, day, shared, description);
    reward.SetClaimButton(&LabelledButton(row, "ClaimButton",
                                          Pin(Anchor::RIGHT, {-10, 0}, {120, 44}), "Claim", 20)
                                   .button);
    return reward;
}

void BuildWindow(GameObject& root, UIDailyRewards& calendar, const Shared& shared) {
    GameObject& window = Panel(root, PathName(DailyPaths::WINDOW), Stretch(), UIPalette::DIM);
    calendar.SetDailyRewardRoot(&window);
    GameObject& panel =
            Panel(window, "Panel", Pin(Anchor::CENTER, {0, 0}, {500, 640}), UIPalette::PANEL);
    Label(panel, "Title", Pin(Anchor::TOP, {0, -12}, {460, 40}), "Daily rewards", {.fontSize = 30});
    // The 14 rows of 64 pixels with 13 gaps of 6 take 896 + 78 = 974 pixels, more than the
    // viewport's 500, so the later days are reached by scrolling.
    const ScrollList list = VerticalScrollList(panel, PathName(DailyPaths::LIST),
                                               Pin(Anchor::TOP, {0, -60}, {470, 500}), 6);
    calendar.SetScrollView(&list.scroll);
    std::vector<UIDailyReward*> days;
    // The table counts from 0 and the rows from 1, so CALENDAR[0] becomes Day1 and CALENDAR[13]
    // becomes Day14.
    for (std::size_t i = 0; i < CALENDAR.size(); ++i) {
        days.push_back(&BuildDay(list.content, static_cast<int>(i + 1), CALENDAR[i], shared));
    }
    calendar.SetDailyRewards(std::move(days));
    const CaptionedButton close =
            LabelledButton(panel, PathName(DailyPaths::CLOSE_BUTTON),
                           Pin(Anchor::BOTTOM, {0, 14}, {180, 48}), "Close", 24);
    calendar.Listen(close.button.onClick, &UIDailyRewards::CloseDailyRewardWindow);
    window.SetActive(false);
}

}  // namespace

GameObject& BuildDailyRewards(GameObject& canvas, GameObject& hub, UIRoulette& roulette) {
    GameObject& root = Widget(canvas, PathName(DailyPaths::DAILY_REWARDS), Stretch());
    auto& calendar = root.AddComponent<UIDailyRewards>();
    // Stays null when the canvas has no object of the receive window's name; the warp days are
    // then handed null.
    UITimeWarpReceiveWindow* receive = nullptr;
    // The receive window pays the warp days; it moves above the calendar, so that it shows
    // over it.
    if (GameObject* receiveRoot = canvas.Find(PathName(TimeWarpPaths::RECEIVE))) {
        // Has to follow the creation of the calendar's root: being last counts only among the
        // siblings that exist at the time of the call.
        receiveRoot->SetAsLastSibling();
        receive = receiveRoot->GetComponent<UITimeWarpReceiveWindow>();
    }
    // Hangs on the root and not on the window, so it does not depend on the window being open to
    // show.
    GameObject& animation = Label(root, "BoostAnimation", Pin(Anchor::CENTER, {0, 0}, {300, 40}),
                                  "Boost added!", {.fontSize = 30, .color = UIPalette::ACCENT})
                                    .GetGameObject();
    animation.SetActive(false);
    BuildWindow(root, calendar, {roulette, receive, animation});
    // Position y points up, so -220 puts the button's top edge 220 pixels below the hub's top, and
    // 10 moves it in from the left.
    const CaptionedButton open =
            LabelledButton(hub, PathName(DailyPaths::OPEN_BUTTON),
                           Pin(Anchor::TOP_LEFT, {10, -220}, {120, 40}), "Daily", 18);
    calendar.Listen(open.button.onClick, &UIDailyRewards::OpenDailyRewardWindow);
    calendar.SetDailyRewardButton(&open.button.GetGameObject());
    open.button.GetGameObject().SetActive(false);
    return open.button.GetGameObject();
}

}  // namespace tankyard
