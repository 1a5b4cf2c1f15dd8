/*
 * Puts an AnalyticsReporter into a headless start-up scene, raises the static hubs of
 * AnalyticsEvents and checks what reaches the attribution service and the log. RecordedHubs is the
 * shared table: it supplies the parameterised test with its cases, and two other tests raise all
 * its rows in a loop. The reporter listens from the first Step on, not from the moment it is
 * added, so a test steps the world before it raises a hub it expects to see recorded. The hubs
 * outlive each world, so a reporter has to be gone before its service is.
 */
#include "services/AnalyticsReporter.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/HeadlessWorld.h"
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"
#include "services/AnalyticsEvents.h"
#include "services/JsonLinesAttributionService.h"
#include "services/RecordingAttributionService.h"
#include "support/TemporaryFolder.h"

namespace tankyard {
namespace {

using engine::LogLevel;
using Events = AnalyticsEvents;
using RecordedEvent = RecordingAttributionService::RecordedEvent;

// The settings test needs both values filled in. The secrets test searches the log and the events
// file for each of them, so neither may be part of an event name, a handler name or other text
// that is rightly written there.
const AttributionSettings SETTINGS{"Qw3rTy7uIo9pAs1dFg5hJk", "AttributionCallbacks"};

// One row of the table. Its raise function captures nothing and can be called repeatedly, which
// lets several tests share the row.
struct HubCase {
    // Becomes the last part of the GoogleTest name, so it must be unique and made of letters,
    // digits and underscores. It is normally the hub's own name, but spin_win_X has a second row,
    // called spin_win_X_time_warp.
    const char* hub;
    std::function<void()> raise;
    RecordedEvent expected;
    // Spelled out because it does not follow from the hub's name: ad_watched_offline_x2 is handled
    // by OnAdWatchedX2, and blitz_win_double_prize by OnBlitzBeatRecord.
    const char* handler;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of HubCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const HubCase& hub, std::ostream* out) {
    *out << hub.hub;
}

// Every recorded hub with a typical parameter, and the event it must become.
const std::vector<HubCase>& RecordedHubs() {
    // A local static is built on the first call, so the table does not depend on the order in
    // which globals are initialised, and the returned reference stays valid. The parameters also
    // pin down the formatting: a coefficient of 600 with two decimals is 6.00 and must end in x6,
    // 1'500'000 becomes 1.5M, and the space in "StuG III" is kept. ad_failed is the one row whose
    // parameter travels as an event value instead of in the name.
    static const std::vector<HubCase> cases = {
            {"tut_step01", [] { Events::tut_step01.Raise(); }, {"tut_step01", {}}, "OnTutStep01"},
            {"tut_step02", [] { Events::tut_step02.Raise(); }, {"tut_step02", {}}, "OnTutStep02"},
            {"tut_step03", [] { Events::tut_step03.Raise(); }, {"tut_step03", {}}, "OnTutStep03"},
            {"tut_step04", [] { Events::tut_step04.Raise(); }, {"tut_step04", {}}, "OnTutStep04"},
            {"start_tankName_item_X",
             [] { Events::start_tankName_item_X.Raise("Tiger", 3); },
             {"start_Tiger_item_3", {}},
             "OnStartItem"},
            {"complete_tankName_item_X",
             [] { Events::complete_tankName_item_X.Raise("T-34", 22); },
             {"complete_T-34_item_22", {}},
             "OnCompleteItem"},
            {"prestige", [] { Events::prestige.Raise(); }, {"prestige", {}}, "OnPrestige"},
            {"use_boost_xX",
             [] { Events::use_boost_xX.Raise(Decimal(4)); },
             {"use_boost_x4", {}},
             "OnUseBoost"},
            {"buy_boost_xX",
             [] { Events::buy_boost_xX.Raise(Decimal::FromCoefficient(600, 2)); },
             {"buy_boost_x6", {}},
             "OnBuyBoost"},
            {"ad_watched_boost",
             [] { Events::ad_watched_boost.Raise(); },
             {"ad_watched_boost", {}},
             "OnAdWatchedBoost"},
            {"use_timeWarp",
             [] { Events::use_timeWarp.Raise(); },
             {"use_timeWarp", {}},
             "OnUseTimeWarp"},
            {"ad_watched_timeWarp",
             [] { Events::ad_watched_timeWarp.Raise(); },
             {"ad_watched_timeWarp", {}},
             "OnAdWatchedTimeWarp"},
            {"buy_timewarp_Xs",
             [] { Events::buy_timewarp_Xs.Raise(3600); },
             {"buy_timewarp_3600s", {}},
             "OnBuyTimeWarp"},
            {"ad_watched_clickerUpgrade",
             [] { Events::ad_watched_clickerUpgrade.Raise(); },
             {"ad_watched_clickerUpgrade", {}},
             "OnAdWatchedClickerUpgrade"},
            {"upgrade_clicker_X",
             [] { Events::upgrade_clicker_X.Raise(3); },
             {"upgrade_clicker_3", {}},
             "OnUpgradeClicker"},
            {"unlock_vehicle_X",
             [] { Events::unlock_vehicle_X.Raise("StuG III"); },
             {"unlock_vehicle_StuG III", {}},
             "OnUnlockVehicle"},
            {"download_start_vehicle_X",
             [] { Events::download_start_vehicle_X.Raise("Sherman"); },
             {"download_start_vehicle_Sherman", {}},
             "OnDownloadStartVehicle"},
            {"ad_failed",
             [] { Events::ad_failed.Raise("No fill"); },
             {"ad_failed", {{"error", "No fill"}}},
             "OnAdFailed"},
            {"ad_closed", [] { Events::ad_closed.Raise(); }, {"ad_closed", {}}, "OnAdClosed"},
            {"buy_crystals_X",
             [] { Events::buy_crystals_X.Raise(500); },
             {"buy_crystals_500", {}},
             "OnBuyCrystals"},
            {"buy_cash_X",
             [] { Events::buy_cash_X.Raise(BigNumber(1'500'000)); },
             {"buy_cash_1.5M", {}},
             "OnBuyCash"},
            {"buy_offline_x4",
             [] { Events::buy_offline_x4.Raise(); },
             {"buy_offline_x4", {}},
             "OnBuyOfflineX4"},
            {"ad_watched_offline_x2",
             [] { Events::ad_watched_offline_x2.Raise(); },
             {"ad_watched_offline_x2", {}},
             "OnAdWatchedX2"},
            {"blitz_win_single_prize",
             [] { Events::blitz_win_single_prize.Raise(); },
             {"blitz_win_single_prize", {}},
             "OnBlitzWin"},
            {"blitz_win_double_prize",
             [] { Events::blitz_win_double_prize.Raise(); },
             {"blitz_win_double_prize", {}},
             "OnBlitzBeatRecord"},
            {"blitz_lose", [] { Events::blitz_lose.Raise(); }, {"blitz_lose", {}}, "OnBlitzLose"},
            {"buy_spin_diamond",
             [] { Events::buy_spin_diamond.Raise(); },
             {"buy_spin_diamond", {}},
             "OnBuySpinDiamond"},
            {"ad_watched_spin",
             [] { Events::ad_watched_spin.Raise(); },
             {"ad_watched_spin", {}},
             "OnAdWatchedSpin"},
            {"spin_win_X",
             [] { Events::spin_win_X.Raise("crystals_5"); },
             {"spin_win_crystals_5", {}},
             "OnSpinWin"},
            {"spin_win_X_time_warp",
             [] { Events::spin_win_X.Raise("timewarp_3600s"); },
             {"spin_win_timewarp_3600s", {}},
             "OnSpinWin"},
    };
    return cases;
}

// A start-up scene holding one reporter. The world is declared after the service, so it goes
// first and the reporter unsubscribes before the service it reports to disappears.
class AnalyticsReporterTest : public ::testing::Test {
protected:
    // Leaves the world unstepped, so the reporter exists but has not started. Each test decides
    // when that happens, and two of them check what is true before it.
    AnalyticsReporterTest() {
        world_.LoadStartupScene("Startup", [this](engine::Scene& scene) {
            scene.CreateRoot("Analytics").AddComponent<AnalyticsReporter>(service_, SETTINGS);
        });
    }

    // Steps a frame after Destroy, so that callers go on from a world that has run once without
    // the reporter.
    void DestroyReporter() {
        world_.GetWorld().Destroy(*world_.Find("Analytics"));
        world_.Step();
    }

    const engine::MemoryLogSink& Log() { return world_.GetLogSink(); }

    RecordingAttributionService service_;
    engine::HeadlessWorld world_;
};

// Takes the scene from the fixture and adds one HubCase per test, so each row runs with a service
// and a world of its own.
class RecordedHubTest : public AnalyticsReporterTest,
                        public ::testing::WithParamInterface<HubCase> {};

TEST_P(RecordedHubTest, RecordsItsEventNameAndValuesAndLogsTheHandler) {
    world_.Step();
    const HubCase& hub = GetParam();

    hub.raise();

    // Comparing the whole list also rules out a second event, such as one from a handler
    // subscribed twice.
    EXPECT_EQ(service_.Events(), std::vector<RecordedEvent>{hub.expected});
    // For tut_step01 the log must contain "AnalyticsReporter :: OnTutStep01".
    EXPECT_TRUE(Log().Contains(LogLevel::Info, std::string("AnalyticsReporter :: ") + hub.handler));
}

INSTANTIATE_TEST_SUITE_P(AnalyticsReporter, RecordedHubTest, ::testing::ValuesIn(RecordedHubs()),
                         [](const ::testing::TestParamInfo<HubCase>& info) {
                             // Gives names that can be filtered by hub, such as
                             // AnalyticsReporter/RecordedHubTest.RecordsItsEventNameAndValuesAndLogsTheHandler/prestige,
                             // where the default would be an index.
                             return std::string(info.param.hub);
                         });

TEST_F(AnalyticsReporterTest, UpgradeShopHubsAreNotRecorded) {
    world_.Step();
    // Counted after the first Step, so lines logged while the reporter starts do not matter. An
    // unchanged count later shows that no handler logged anything, which an empty event list alone
    // would not.
    const std::size_t linesBefore = Log().Entries().size();

    Events::upgrade_tankName_item_X_X.Raise("Tiger", 4, Decimal(10));
    Events::upgrade_offline_time_X.Raise(2);
    Events::upgrade_offline_cash_X.Raise(3);

    EXPECT_TRUE(service_.Events().empty());
    EXPECT_EQ(Log().Entries().size(), linesBefore);
}

TEST_F(AnalyticsReporterTest, InitialisesTheServiceWithTheSettingsWhenItStarts) {
    // Adding the component must not initialise the service yet; that belongs to the first Step.
    EXPECT_TRUE(service_.InitCalls().empty());

    world_.Step();

    EXPECT_EQ(service_.DeveloperKeys(), std::vector<std::string>{SETTINGS.developerKey});
    const std::vector<RecordingAttributionService::InitCall> expected = {
            {SETTINGS.developerKey, SETTINGS.callbackObjectName}};
    // The list has a single entry, so a second initialisation would fail here too.
    EXPECT_EQ(service_.InitCalls(), expected);
}

TEST_F(AnalyticsReporterTest, HubsRaisedBeforeItStartsAreLost) {
    // The reporter is already in the scene but has not run a frame, so nobody is listening. The
    // event is not queued either: only ad_closed, raised after the Step, is expected below.
    Events::prestige.Raise();
    world_.Step();
    Events::ad_closed.Raise();

    const std::vector<RecordedEvent> expected = {{"ad_closed", {}}};
    EXPECT_EQ(service_.Events(), expected);
}

TEST_F(AnalyticsReporterTest, DestroyedReporterLeavesNoHandlerOnAnyHub) {
    world_.Step();
    DestroyReporter();

    // The table's 30 rows cover 29 hubs, since spin_win_X appears twice. The service is still
    // alive, so an event passed on by a leftover handler would show up in it.
    for (const HubCase& hub : RecordedHubs()) {
        hub.raise();
    }

    EXPECT_TRUE(service_.Events().empty());
}

TEST(AnalyticsReporterSettingsTest, WarnsAboutEachMissingSettingOfARemoteServiceAndGoesOn) {
    using Endpoint = RecordingAttributionService::Endpoint;
    // Each row gives the kind of service, the settings and which of the two warnings must appear.
    // The two flags vary independently, so a warning about one setting cannot stand in for the
    // other.
    const struct {
        Endpoint endpoint;
        AttributionSettings settings;
        bool keyWarning;
        bool callbackWarning;
    } cases[] = {
            {Endpoint::Remote, SETTINGS, false, false},
            {Endpoint::Remote, {"", SETTINGS.callbackObjectName}, true, false},
            {Endpoint::Remote, {SETTINGS.developerKey, ""}, false, true},
            {Endpoint::Remote, {"", ""}, true, true},
            // A local service records without an account.
            {Endpoint::Local, {"", ""}, false, false},
    };
    for (const auto& c : cases) {
        // Declared before the world and therefore destroyed after it, and made anew for each row
        // so that the count of initialisations starts at zero.
        RecordingAttributionService service(c.endpoint);
        engine::HeadlessWorld world;
        world.LoadStartupScene("Startup", [&](engine::Scene& scene) {
            scene.CreateRoot("Analytics").AddComponent<AnalyticsReporter>(service, c.settings);
        });
        world.Step();

        const engine::MemoryLogSink& log = world.GetLogSink();
        // Comparing with the flag checks both directions: a row with false fails if the warning is
        // logged.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "developer key is missing"), c.keyWarning);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "callback object name is missing"),
                  c.callbackWarning);
        // Holds for each row, including those with both settings empty: a missing setting leads to
        // a warning, not to a skipped initialisation.
        EXPECT_EQ(service.InitCalls().size(), 1u) << "the reporter goes on without settings";
        world.GetWorld().Destroy(*world.Find("Analytics"));
        world.Step();
    }
}

// A first run has empty attribution settings and records to the events file: nothing for the
// player to fix, so nothing to warn about.
TEST(AnalyticsReporterSettingsTest, EventsFileWithoutSettingsLogsNoWarning) {
    // Declared first so that it is destroyed last, after the service that writes into the folder.
    TemporaryFolder folder;
    engine::HeadlessWorld world;
    // The service takes its clock and log from the world, so it has to be declared after it and is
    // destroyed before it. That is the reverse of the fixture's order, and the reason why the
    // reporter is destroyed by hand at the end of the test.
    JsonLinesAttributionService service(folder.Path() / "analytics.jsonl",
                                        world.GetWorld().GetClock(), world.GetWorld().GetLog());
    world.LoadStartupScene("Startup", [&](engine::Scene& scene) {
        scene.CreateRoot("Analytics")
                .AddComponent<AnalyticsReporter>(service, AttributionSettings{});
    });
    world.Step();
    Events::prestige.Raise();

    for (const engine::LogEntry& line : world.GetLogSink().Entries()) {
        // Asking for Info, rather than for the absence of a warning, makes errors fail as well.
        EXPECT_TRUE(line.level == LogLevel::Info) << line.message;
    }
    // Removes the reporter while the service still exists; left to the end of the scope, it would
    // outlive the service it reports to.
    world.GetWorld().Destroy(*world.Find("Analytics"));
    world.Step();
}

TEST(AnalyticsReporterSecretsTest, NeitherTheLogNorTheEventsFileHoldsTheSettings) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "analytics.jsonl";
    engine::HeadlessWorld world;
    // Here too the service goes before the world, so the reporter is destroyed explicitly below.
    JsonLinesAttributionService service(file, world.GetWorld().GetClock(),
                                        world.GetWorld().GetLog());
    world.LoadStartupScene("Startup", [&](engine::Scene& scene) {
        scene.CreateRoot("Analytics").AddComponent<AnalyticsReporter>(service, SETTINGS);
    });
    world.Step();
    // Raising the whole table gives each handler a chance to write a setting to the log or the
    // file.
    for (const HubCase& hub : RecordedHubs()) {
        hub.raise();
    }
    world.GetWorld().Destroy(*world.Find("Analytics"));
    world.Step();

    std::ifstream in(file);
    const std::string events((std::istreambuf_iterator<char>(in)), {});
    // One line per raised row, 30 in all. This also guards the search below: a file that is
    // missing or empty would hold no secret either, and the test would pass without having looked
    // at anything.
    EXPECT_EQ(std::count(events.begin(), events.end(), '\n'),
              static_cast<std::ptrdiff_t>(RecordedHubs().size()));
    for (const std::string& secret : {SETTINGS.developerKey, SETTINGS.callbackObjectName}) {
        EXPECT_EQ(events.find(secret), std::string::npos) << secret;
        // The log is searched line by line, so that a failure prints the message that holds the
        // setting.
        for (const engine::LogEntry& line : world.GetLogSink().Entries()) {
            EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
        }
    }
}

}  // namespace
}  // namespace tankyard
