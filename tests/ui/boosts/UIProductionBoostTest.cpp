/*
 * Plays the production boost panel through a simulated game and checks when free boosts are given,
 * how their icons fly and what the countdown shows. Each case builds its own BoostsGame, taps
 * widgets by path, and then reads the inventory, the saved times, the events or the widgets. Stock
 * and availability can be asked at once, while the widgets are read after a frame has updated
 * them. Where a limit must be met to the tick, the clock is moved directly, without playing a
 * frame.
 */
#include "ui/boosts/UIProductionBoost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "ui/ads/AdsPaths.h"
#include "ui/boosts/BoostIconAnimation.h"
#include "ui/boosts/BoostsGame.h"
#include "ui/boosts/BoostsPaths.h"

namespace tankyard {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using testing::BoostButtonPath;
using testing::BoostsGame;

// The smallest step of the clock, used to stand just short of the two-day limit and then exactly
// on it.
constexpr std::int64_t TICK = 1;

// Hours, minutes and seconds convert to Duration on the way in, so the count comes out in the unit
// that the clock and the saved times use.
std::int64_t Ticks(Duration duration) {
    return duration.count();
}

// The icons in flight from the icon source.
std::vector<engine::GameObject*> FlyingIcons(BoostsGame& game) {
    // An icon marked for destruction can still be among the children, so it is skipped here and a
    // landed icon does not count as in flight.
    engine::GameObject& source = game.automation.Find(BoostsPaths::ICON_SOURCE);
    std::vector<engine::GameObject*> icons;
    for (std::size_t i = 0; i < source.ChildCount(); ++i) {
        engine::GameObject& child = source.GetChild(i);
        if (child.Name() == BoostsPaths::FLYING_ICON && !child.IsDestroyRequested()) {
            icons.push_back(&child);
        }
    }
    return icons;
}

// Whether a giveaway can be taken, from the two saved times, each given relative to now.
TEST(UIProductionBoost, TheGiveawayReturnsTwoDaysAfterTheFreeBoostIsUsedNeverAfterItIsTaken) {
    // Ten days past the clock's start, so even the oldest saved time below, six days back, still
    // lies after that start.
    const std::int64_t NOW = engine::FakeClock::DEFAULT_START_TICKS + Ticks(hours(24 * 10));
    const struct {
        const char* name;
        // Both times count back from NOW, so a larger number is an earlier moment. With nullopt
        // the key is left out of the save altogether. For "only an older free boost used", 96
        // hours against 72 means the use came before the giveaway, so it does not start the
        // two-day wait.
        std::optional<std::int64_t> giveawayAgo;
        std::optional<std::int64_t> activationAgo;
        bool available;
    } cases[] = {
            {"never taken", std::nullopt, std::nullopt, true},
            {"never taken, a free boost from a video used", std::nullopt, Ticks(hours(1)), true},
            {"taken, its boost never used", Ticks(hours(72)), std::nullopt, false},
            {"taken, only an older free boost used", Ticks(hours(72)), Ticks(hours(96)), false},
            {"used two days less a tick ago", Ticks(hours(72)), Ticks(hours(48)) - TICK, false},
            {"used two days ago to the tick", Ticks(hours(72)), Ticks(hours(48)), true},
            {"used five days ago", Ticks(hours(24 * 6)), Ticks(hours(24 * 5)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> saved;
        if (c.giveawayAgo) {
            // The save holds absolute ticks as decimal text. A use 48 hours less a tick ago is
            // stored as NOW - 48 h + 1, one tick too late to count as two days.
            saved["LAST_FREE_BOOST_GIVEAWAY_TIME"] = std::to_string(NOW - *c.giveawayAgo);
        }
        if (c.activationAgo) {
            saved["LAST_FREE_BOOST_ACTIVATION_TIME"] = std::to_string(NOW - *c.activationAgo);
        }
        // The saved times must be complete before the game is built from them. The clock is set
        // afterwards and no frame is played, so the panel is asked directly instead of through its
        // widgets.
        BoostsGame game(saved);
        game.scene.headless.GetClock().SetUtcNowTicks(NOW);
        EXPECT_EQ(game.Panel().IsFreeBoostAvailable(), c.available);
    }
}

TEST(UIProductionBoost, AGiveawayTakenAndUsedShowsTheVideoUntilTwoDaysAfterTheUse) {
    BoostsGame game;
    EXPECT_TRUE(game.IsShown(BoostsPaths::GIVEAWAY_SIGN)) << "at first play, on the hub";
    game.OpenPanel();
    EXPECT_EQ(game.Read(BoostsPaths::FREE_BOOST_DESCRIPTION), "for 5 minutes");
    EXPECT_TRUE(game.IsShown(BoostsPaths::GIVEAWAY_BUTTON));
    EXPECT_FALSE(game.IsShown(BoostsPaths::WATCH_AD_BUTTON));

    game.Tap(BoostsPaths::GIVEAWAY_BUTTON);
    EXPECT_EQ(game.Inventory(0).Count(), 1);
    EXPECT_EQ(game.store.Get("LAST_FREE_BOOST_GIVEAWAY_TIME"), std::to_string(game.NowTicks()));
    // The boost and the saved time are there right after the tap. The count text, the sign and the
    // buttons are checked only after this frame, as they change in an update.
    game.Step();
    EXPECT_EQ(game.Read(BoostButtonPath(0, BoostButtonPaths::COUNT_TEXT)), "1");
    EXPECT_FALSE(game.IsShown(BoostsPaths::GIVEAWAY_SIGN));
    EXPECT_FALSE(game.IsShown(BoostsPaths::GIVEAWAY_BUTTON));
    EXPECT_TRUE(game.IsShown(BoostsPaths::WATCH_AD_BUTTON));

    // Five days in seconds, well over the two-day wait. The wait runs from the use of the boost,
    // and none has been used yet, so the video stays.
    game.AdvanceClock(5 * 24 * 3600);
    game.Step();
    EXPECT_TRUE(game.IsShown(BoostsPaths::WATCH_AD_BUTTON)) << "an unused giveaway waits forever";

    game.Tap(BoostButtonPath(0, BoostButtonPaths::USE_BUTTON));
    // Moving the clock alone keeps the test on the exact tick. A played frame would add a tenth of
    // a second and jump over the limit.
    game.scene.headless.GetClock().Advance(Ticks(hours(48)) - TICK);
    EXPECT_FALSE(game.Panel().IsFreeBoostAvailable());
    game.scene.headless.GetClock().Advance(TICK);
    EXPECT_TRUE(game.Panel().IsFreeBoostAvailable());
    // The panel already answers that a boost is available, but the sign and the buttons need a
    // frame to follow.
    game.Step();
    EXPECT_TRUE(game.IsShown(BoostsPaths::GIVEAWAY_SIGN));
    EXPECT_TRUE(game.IsShown(BoostsPaths::GIVEAWAY_BUTTON));
    EXPECT_FALSE(game.IsShown(BoostsPaths::WATCH_AD_BUTTON));
}

// The fault: the giveaway button hides in the next update, so a second tap in the same frame
// found it still there and took a second free boost.
TEST(UIProductionBoost, TwoTapsOnTheGiveawayInOneFrameTakeOneBoost) {
    BoostsGame game;
    game.OpenPanel();
    game.DoubleTapInOneFrame(BoostsPaths::GIVEAWAY_BUTTON);
    EXPECT_EQ(game.Inventory(0).Count(), 1);
    // The icon is counted too, so the second tap may neither add a boost nor send an icon.
    EXPECT_EQ(FlyingIcons(game).size(), 1u);
}

TEST(UIProductionBoost, EveryVideoWatchedToTheEndAddsAFreeBoost) {
    BoostsGame game;
    game.OpenPanel();
    game.Tap(BoostsPaths::GIVEAWAY_BUTTON);
    game.Step();
    // The giveaway has already put one boost in stock, so the count is 2 after the first video and
    // 3 after the second.
    for (int video = 1; video <= 2; ++video) {
        game.Tap(BoostsPaths::WATCH_AD_BUTTON);
        game.StepSeconds(6);
        EXPECT_EQ(game.Inventory(0).Count(), 1 + video);
    }
    game.Tap(BoostsPaths::WATCH_AD_BUTTON);
    game.Tap(AdsPaths::VIDEO_CLOSE_BUTTON);
    game.StepSeconds(1);
    EXPECT_EQ(game.Inventory(0).Count(), 3) << "a video closed early gives nothing";
    // The two videos watched to the end are the only ones reported: neither the giveaway nor the
    // video closed early adds this event.
    const std::vector<std::string> events = game.Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "ad_watched_boost"), 2);
}

// The fault: the flying icon was a copy of the source, the source's children with it, so an icon
// sent while another was in flight carried that one along.
TEST(UIProductionBoost, EachFreeBoostSendsAFreshIconThatArrivesAndGoes) {
    BoostsGame game;
    game.OpenPanel();
    // Inactive objects are counted as well, so an icon that was merely hidden on landing would
    // show up in the comparison at the end.
    const std::size_t objectsBefore =
            game.scene.headless.GetWorld()
                    .FindObjectsOfType<engine::RectTransform>(engine::IncludeInactive::Yes)
                    .size();
    game.Tap(BoostsPaths::GIVEAWAY_BUTTON);
    // Called directly, with no frame between, so the second icon leaves while the first is still
    // in flight.
    game.Panel().OnAdWatched();
    const std::vector<engine::GameObject*> icons = FlyingIcons(game);
    ASSERT_EQ(icons.size(), 2u);
    const glm::vec3 source =
            game.automation.Find(BoostsPaths::ICON_SOURCE).GetTransform().Position();
    const glm::vec3 target = game.automation.Find(BoostButtonPath(0, BoostButtonPaths::ICONS))
                                     .GetTransform()
                                     .Position();
    for (engine::GameObject* icon : icons) {
        EXPECT_EQ(icon->ChildCount(), 0u);
        EXPECT_NE(icon->GetComponent<engine::Image>(), nullptr);
        const auto* flight = icon->GetComponent<BoostIconAnimation>();
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(flight->StartPos(), source);
        EXPECT_EQ(flight->TargetPos(), target);
    }

    // The tap's frame moved the first icon already; the second was sent between frames.
    game.Step(4);
    // The tap's frame and the four since make five frames of flight for the first icon. That is
    // half its time, so the whole flight takes ten frames.
    const glm::vec3 halfway = icons[0]->GetTransform().Position();
    EXPECT_NEAR(halfway.x, (source.x + target.x) / 2, 1.0f)
            << "eased in and out, halfway at half time";
    EXPECT_NEAR(halfway.y, (source.y + target.y) / 2, 1.0f);
    // Seven more frames bring the first icon to twelve and the second to eleven, past the end of
    // both flights. The pointers in icons must not be used from here on.
    game.Step(7);
    EXPECT_TRUE(FlyingIcons(game).empty());
    EXPECT_EQ(game.Inventory(0).Count(), 2);
    // FlyingIcons passes over icons that are only marked for destruction, so the count of all rect
    // transforms is compared as well.
    EXPECT_EQ(game.scene.headless.GetWorld()
                      .FindObjectsOfType<engine::RectTransform>(engine::IncludeInactive::Yes)
                      .size(),
              objectsBefore);
}

TEST(UIProductionBoost, AFlightTimeThatIsNoPositiveNumberLandsTheIconAtOnce) {
    // NaN compares false with everything, so a plain test for "zero or less" would let it through.
    // Infinity would pass such a test too, and an icon with that flight time would never arrive.
    for (const float flightTime : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(),
                                   std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(flightTime);
        BoostsGame game;
        game.OpenPanel();
        game.Panel().SetAnimDuration(flightTime);
        game.Tap(BoostsPaths::GIVEAWAY_BUTTON);
        game.Step();
        EXPECT_TRUE(FlyingIcons(game).empty());
        EXPECT_EQ(game.Inventory(0).Count(), 1);
    }
}

TEST(UIProductionBoost, WithoutItsTargetTheIconStaysHomeAndTheBoostIsGivenAllTheSame) {
    BoostsGame game;
    game.OpenPanel();
    // This object is where the icon flies to. The step that follows lets the destruction take
    // effect before the tap looks for it.
    game.scene.headless.GetWorld().Destroy(
            game.automation.Find(BoostButtonPath(0, BoostButtonPaths::ICONS)));
    game.Step();
    game.Tap(BoostsPaths::GIVEAWAY_BUTTON);
    EXPECT_TRUE(FlyingIcons(game).empty());
    EXPECT_EQ(game.Inventory(0).Count(), 1);
}

// The countdown of the boost that ends last; the wheel's 30-second boosts are half a minute, not
// 0, and a boost without a total duration gives the bar no range.
TEST(UIProductionBoost, TheCountdownShowsTheBoostThatEndsLastInFractionalMinutes) {
    struct Running {
        unsigned id;
        int multiplier;
        // The full length sets the bar's range in minutes. Without it the countdown text still
        // shows, but the bar is hidden.
        std::optional<Duration> duration;
        Duration left;
    };
    const struct {
        const char* name;
        std::vector<Running> boosts;
        // No value here, or in barMinutes, means that the widget must be hidden.
        std::optional<std::string> text;
        std::optional<float> barMinutes;
        float barValue;
    } cases[] = {
            {"none", {}, std::nullopt, std::nullopt, 0},
            {"the free boost", {{1, 2, minutes(5), minutes(5)}}, "5m", 5.0f, 5.0f},
            {"a wheel boost", {{2, 4, seconds(30), seconds(30)}}, "30s", 0.5f, 0.5f},
            {"a boost without a total",
             {{3, 6, std::nullopt, seconds(90)}},
             "1m 30s",
             std::nullopt,
             0},
            {"two boosts",
             {{2, 4, seconds(30), seconds(20)}, {1, 2, minutes(5), minutes(1)}},
             "1m",
             5.0f,
             1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoostsGame game;
        game.OpenPanel();
        // The next frame's update sees the clock one frame on.
        const Timestamp next = Timestamp::FromTicks(game.NowTicks()) + Duration(seconds(1)) / 10;
        for (const Running& boost : c.boosts) {
            // The end is counted from the coming frame, so exactly "left" remains when the panel
            // updates; counted from now, 30 seconds would already be 29.9. In the last case 20
            // seconds and one minute remain, so the minute wins: the text reads "1m" and the bar
            // stands at 1 of 5.
            game.Boosts().SetBoost(boost.id, boost.multiplier, boost.duration, next + boost.left);
        }
        game.Step();
        EXPECT_EQ(game.IsShown(BoostsPaths::TIME_LEFT_TEXT), c.text.has_value());
        if (c.text) {
            EXPECT_EQ(game.Read(BoostsPaths::TIME_LEFT_TEXT), *c.text);
        }
        EXPECT_EQ(game.IsShown(BoostsPaths::TIME_LEFT_BAR), c.barMinutes.has_value());
        if (c.barMinutes) {
            const auto& bar =
                    game.automation.FindWidget<engine::ProgressBar>(BoostsPaths::TIME_LEFT_BAR);
            EXPECT_FLOAT_EQ(bar.MaxValue(), *c.barMinutes);
            EXPECT_FLOAT_EQ(bar.Value(), c.barValue);
        }
    }
}

}  // namespace
}  // namespace tankyard
