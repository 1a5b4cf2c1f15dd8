/*
 * Checks what the start-up scene puts into a world: its services, its loading canvas and popup,
 * and the state a new game begins with. Service state is compared as text: Describe turns it into
 * lines, and NEW_GAME holds the lines expected of an untouched world. PlayAWhile then changes one
 * world so that tests can show that neither a later world nor one alive at the same time sees the
 * changes. StartedWorld loads the scene and steps one frame, so a test body begins after start-up
 * has run.
 */
#include "startup/StartupScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "economy/OfflineEarningsManager.h"
#include "economy/PrestigeManager.h"
#include "economy/ProductionBoostController.h"
#include "engine/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "support/LoadStartupScene.h"
#include "ui/loading/LoadingBuilder.h"

namespace tankyard {
namespace {

using std::chrono::hours;

// An absent time reads "never", which keeps a missing value apart from a time of zero ticks.
std::string TicksText(const std::optional<Timestamp>& time) {
    return time ? std::to_string(time->Ticks()) : "never";
}

// Streams the parts left to right with nothing between them, so a caller puts its own spaces in:
// Text("boost ", 0, " x", 1) gives "boost 0 x1".
template <typename... Parts>
std::string Text(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

// What the world's services hold, one line each; a new game holds NEW_GAME.
std::vector<std::string> Describe(const engine::World& world) {
    // Both services are looked up through the world passed in, so describing two worlds in one
    // test compares two sets of instances.
    const ProductionBoostController& boosts = ProductionBoostController::Instance(world);
    const OfflineEarningsManager& offline = OfflineEarningsManager::Instance(world);
    std::vector<std::string> lines;
    // One line for each boost, so a boost started later adds a line and the result no longer
    // equals NEW_GAME even if the other values match.
    for (const auto& [id, boost] : boosts.Boosts()) {
        lines.push_back(Text("boost ", id, " x", boost.multiplier.ToString(), " until ",
                             TicksText(boost.expirationTime)));
    }
    // The inventory shares one line, with an "id:count" pair for each entry in the controller's
    // own order.
    std::string inventory = "inventory";
    for (const InventoryBoost& boost : boosts.InventoryBoosts()) {
        inventory += Text(' ', boost.BoostId(), ':', boost.Count());
    }
    lines.push_back(inventory);
    lines.push_back(Text("free boost ", TicksText(boosts.LastFreeBoostActivationTime())));
    // The cast prints the count as a whole number whatever type the field has.
    lines.push_back(
            Text("prestige ", static_cast<int>(PrestigeManager::Instance(world).prestigeTimes)));
    lines.push_back(Text("offline left ", TicksText(offline.LastTimeInGame()), " max ",
                         offline.OfflineMaxTime().count(), " modifier ",
                         offline.OfflineProductionModifier().ToString()));
    return lines;
}

// Compared as a whole, by text and by order. A changed default in a service, or a line added to
// Describe, needs the matching change here.
const std::vector<std::string> NEW_GAME = {
        "boost 0 x1 until never",
        "inventory 1:0 2:0 3:0 4:0",
        "free boost never",
        "prestige 0",
        "offline left never max 36000000000 modifier 0.1",
};

// Moves every value of the services away from a new game's.
void PlayAWhile(const engine::World& world) {
    // The world is const, yet the instance found through it can be changed, so a test can pass
    // StartedWorld::World() straight in.
    ProductionBoostController& boosts = ProductionBoostController::Instance(world);
    boosts.SetBoost(ProductionBoostController::PRESTIGE_BOOST_ID, 3, std::nullopt, std::nullopt);
    boosts.StartOrExtendBoost(boosts.FREE_BOOST());
    // Index 2 is the third entry, the one NEW_GAME lists as 3:0; with this count it reads 3:4.
    boosts.InventoryBoosts()[2].SetCount(4);
    PrestigeManager::Instance(world).prestigeTimes = 2;
    OfflineEarningsManager& offline = OfflineEarningsManager::Instance(world);
    // Takes the time from the controller, and so from this world's clock, rather than from the
    // machine's.
    offline.SetLastTimeInGame(boosts.Now());
    offline.SetOfflineMaxTime(hours(4));
    offline.SetOfflineProductionModifier(Decimal::Parse("0.5"));
}

// A headless world with the start-up scene loaded and started.
class StartedWorld {
public:
    // The start time is a parameter so that two worlds can be given clocks that disagree.
    explicit StartedWorld(std::int64_t utcNowTicks = engine::FakeClock::DEFAULT_START_TICKS)
        : headless(utcNowTicks) {
        testing::LoadStartupScene(headless);
        // Loading alone is not enough for the tests: this frame lets the loaded scene start before
        // they look at it.
        headless.Step();
    }

    const engine::World& World() { return headless.GetWorld(); }

    // Public, because tests also need its object search and its clock.
    engine::HeadlessWorld headless;
};

// Compares addresses, not values: the instance a service's lookup returns must be the very
// component on the services object, not an equal copy elsewhere.
TEST(StartupScene, HoldsTheServicesOnTheServicesObject) {
    StartedWorld started;
    const engine::GameObject* services = started.headless.Find(StartupScene::SERVICES);
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(services->GetComponent<ProductionBoostController>(),
              &ProductionBoostController::Instance(started.World()));
    EXPECT_EQ(services->GetComponent<PrestigeManager>(),
              &PrestigeManager::Instance(started.World()));
    EXPECT_EQ(services->GetComponent<OfflineEarningsManager>(),
              &OfflineEarningsManager::Instance(started.World()));
    EXPECT_EQ(Describe(started.World()), NEW_GAME);
}

// A separate function for each component type, so that checks for different types fit in one table
// of std::function.
template <typename T>
bool Has(const engine::GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

// Pairs a path constant with the component expected at its end, so a renamed or moved object shows
// up as a failure that names the path.
TEST(StartupScene, EveryPublishedPathLeadsToWhatItNames) {
    const std::vector<std::pair<std::string_view, std::function<bool(const engine::GameObject&)>>>
            published = {
                    {StartupScene::SERVICES, Has<OfflineEarningsManager>},
                    {StartupScene::LOADING_CANVAS, Has<engine::Canvas>},
                    {LoadingBuilder::LOADING, Has<UILoadingPanel>},
                    {LoadingBuilder::GENERAL_LOADING, Has<engine::Image>},
                    {LoadingBuilder::GENERAL_LOADING_BAR, Has<engine::ProgressBar>},
                    {LoadingBuilder::GENERAL_LOADING_PERCENT, Has<engine::Text>},
                    {LoadingBuilder::CONTENT_LOADING, Has<engine::Image>},
                    {LoadingBuilder::CONTENT_LOADING_BAR, Has<engine::ProgressBar>},
                    {LoadingBuilder::CONTENT_LOADING_PERCENT, Has<engine::Text>},
                    {LoadingBuilder::POPUP, Has<UIPopup>},
                    {LoadingBuilder::POPUP_WINDOW, Has<engine::Image>},
                    {LoadingBuilder::POPUP_MESSAGE, Has<engine::Text>},
                    {LoadingBuilder::POPUP_OK_BUTTON, Has<engine::Button>},
            };
    StartedWorld started;
    for (const auto& [path, holds] : published) {
        const engine::GameObject* object = started.headless.Find(path);
        // Fatal, since the next check dereferences the object; a wrong component is not fatal, and
        // the loop goes on to the remaining paths.
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(holds(*object)) << path;
    }
}

// Loading the services by themselves must give the same new-game state without building the
// loading canvas.
TEST(StartupScene, ServicesAloneLeaveOutEverythingElseTheStartupDoes) {
    engine::HeadlessWorld headless;
    testing::LoadStartupServices(headless);
    headless.Step();
    EXPECT_EQ(Describe(headless.GetWorld()), NEW_GAME);
    EXPECT_EQ(headless.Find(StartupScene::LOADING_CANVAS), nullptr);
}

// The inner block destroys the first world before the second is built, so state left behind in the
// process would show up in the second.
TEST(StartupScene, SecondWorldOfTheProcessStartsAsANewGame) {
    {
        StartedWorld first;
        PlayAWhile(first.World());
        // Guards the test itself: if PlayAWhile changed nothing, the final comparison would prove
        // nothing.
        ASSERT_NE(Describe(first.World()), NEW_GAME);
    }
    StartedWorld second;
    EXPECT_EQ(Describe(second.World()), NEW_GAME);
}

TEST(StartupScene, WorldsSideBySideKeepTheirOwnStateAndClock) {
    const std::int64_t start = engine::FakeClock::DEFAULT_START_TICKS;
    StartedWorld early(start);
    // Converts 24 hours to the clock's tick unit through Duration, so the two clocks start a day
    // apart.
    StartedWorld late(start + Duration(hours(24)).count());
    // Both worlds are alive here, so state shared between them would reach the late one at once.
    PlayAWhile(early.World());
    EXPECT_EQ(Describe(late.World()), NEW_GAME);

    ProductionBoostController& lateBoosts = ProductionBoostController::Instance(late.World());
    // Started after the comparison above, which would otherwise see the late world's own boost.
    lateBoosts.StartOrExtendBoost(lateBoosts.FREE_BOOST());
    EXPECT_EQ(lateBoosts.LastFreeBoostActivationTime(),
              Timestamp::FromTicks(late.headless.GetClock().UtcNowTicks()))
            << "each controller reads its own world's clock";

    // Moves the early clock alone, far enough to outlast the free boost that PlayAWhile started.
    early.headless.AdvanceClock(301);
    // Only receives the boost that TryGetBoost finds; the test looks at the return value, not at
    // the contents.
    Boost entry;
    EXPECT_FALSE(ProductionBoostController::Instance(early.World()).TryGetBoost(1, entry))
            << "the early free boost has lapsed on the early clock";
    EXPECT_TRUE(lateBoosts.TryGetBoost(1, entry)) << "the late clock has not moved";
}

}  // namespace
}  // namespace tankyard
