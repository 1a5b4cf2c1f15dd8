#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/EconomySaveKeys.h"
#include "economy/EconomyWorld.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/MemorySaveBackup.h"
#include "persistence/SaveData.h"
#include "persistence/SaveKeyRegistry.h"

namespace tankyard {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using testing::AllVehicleIcons;
using testing::Amount;

constexpr double FRAME_SECONDS = 0.1;
// The frame that loads the scene moves the clock first.
constexpr Duration LOAD_FRAME = std::chrono::milliseconds(100);
constexpr std::int64_t SAVED_AT = engine::FakeClock::DEFAULT_START_TICKS;

SaveKeyRegistry EconomyKeys() {
    SaveKeyRegistry keys;
    EconomySaveKeys::Register(keys);
    return keys;
}

// One run of a new game's economy on a save: the start-up services and a scene with the vehicle
// models, both currencies and the save of the economy's keys, which it reads as it loads.
class EconomyRun {
public:
    EconomyRun(engine::PreferenceStore& store, Duration clockFromSave)
        : headless(SAVED_AT + clockFromSave.count()) {
        testing::LoadStartupServices(headless);
        headless.RegisterScene("ECONOMY", [&store, this](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateRoot("Economy");
            object.AddComponent<VehicleModelsManager>(AllVehicleIcons());
            object.AddComponent<MoneyController>();
            object.AddComponent<CrystalsController>();
            object.AddComponent<SaveData>(store, backup, keys);
        });
        headless.LoadScene("ECONOMY", FRAME_SECONDS);
        offline = &OfflineEarningsManager::Instance(headless.GetWorld());
    }

    void Step(int frames = 1) { headless.Step(frames, FRAME_SECONDS); }
    [[nodiscard]] std::int64_t Clock() { return headless.GetClock().UtcNowTicks(); }
    [[nodiscard]] bool Warned(const std::string& text) {
        return headless.GetLogSink().Contains(engine::LogLevel::Warning, text);
    }

    MemorySaveBackup backup;
    const SaveKeyRegistry keys = EconomyKeys();
    engine::HeadlessWorld headless;
    OfflineEarningsManager* offline = nullptr;
};

std::int64_t SavedTime(const engine::PreferenceStore& store) {
    return std::stoll(store.Get(EconomySaveKeys::TIME));
}

// What the saved time must be at the end of a run.
enum class Kept { TheSavedTime, TheClockBeforeItMoved, TheClockNow };

TEST(ClockFairness, TheSavedTimeNeverMovesBack) {
    struct Case {
        const char* name;
        // Where the clock stands at the restart, from the saved time.
        Duration restart;
        // Moves of the clock alone, each followed by a frame.
        std::vector<Duration> moves;
        Kept kept;
        // A warning the run logs; none when empty.
        std::string warning;
    };
    const std::vector<Case> cases = {
            {"a restart three hours later writes the clock", hours(3), {}, Kept::TheClockNow, ""},
            {"a restart with the clock three hours back keeps the saved time",
             -hours(3) - LOAD_FRAME,
             {},
             Kept::TheSavedTime,
             "The saved time is 3h (10800 s) later than the device clock"},
            {"a clock set back while playing keeps the time before",
             hours(1),
             {-hours(1)},
             Kept::TheClockBeforeItMoved,
             "The device clock jumped back by 1h (3600 s)"},
            {"forward again, but not as far, still keeps the time before",
             hours(1),
             {-hours(1), minutes(30)},
             Kept::TheClockBeforeItMoved,
             "The device clock jumped forward by 30m (1800 s)"},
            {"forward past it writes the clock again",
             hours(1),
             {-hours(1), hours(2)},
             Kept::TheClockNow,
             "The device clock jumped forward by 2h (7200 s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MemoryPreferenceStore store;
        store.Set(EconomySaveKeys::TIME, std::to_string(SAVED_AT));
        store.Flush();
        EconomyRun run(store, c.restart);
        run.Step(5);
        const std::int64_t beforeMoves = run.Clock();
        for (const Duration move : c.moves) {
            run.headless.GetClock().Advance(move.count());
            run.Step();
        }
        const std::int64_t expected = c.kept == Kept::TheSavedTime            ? SAVED_AT
                                      : c.kept == Kept::TheClockBeforeItMoved ? beforeMoves
                                                                              : run.Clock();
        EXPECT_EQ(SavedTime(store), expected);
        EXPECT_EQ(run.offline->LastTimeInGame(), Timestamp::FromTicks(SAVED_AT));
        if (!c.warning.empty()) {
            EXPECT_TRUE(run.Warned(c.warning));
        }
    }
}

// Five hours away pay the one-hour limit; the clock set back five hours pays nothing; brought
// forward again to half an hour past the second run, it pays that half hour and not the hours
// the second run paid already. A new game produces 1 per second, a tenth of it offline.
TEST(ClockFairness, SetBackAndForwardAgainPaysOnlyTimeNotPaidBefore) {
    engine::MemoryPreferenceStore store;
    { EconomyRun(store, Duration::zero()).Step(5); }
    const std::int64_t firstSave = SavedTime(store);

    std::int64_t secondSave = 0;
    {
        EconomyRun back(store, Duration(firstSave - SAVED_AT) + hours(5));
        EXPECT_EQ(back.offline->CalculateOfflineEarnings(), Amount("360"));
        back.Step(5);
        secondSave = SavedTime(store);
    }
    {
        EconomyRun setBack(store, Duration(secondSave - SAVED_AT) - hours(5));
        EXPECT_EQ(setBack.offline->CalculateOfflineEarnings(), BigNumber::ZERO());
        setBack.Step(5);
        EXPECT_EQ(SavedTime(store), secondSave);
    }
    EconomyRun forward(store, Duration(secondSave - SAVED_AT) + minutes(30));
    EXPECT_EQ(forward.offline->CalculateOfflineEarnings(), Amount("180"));
}

TEST(ClockFairness, JumpsOfTheClockAreLoggedWithTheirSize) {
    struct Case {
        const char* name;
        Duration move;
        bool duringAPause;
        // None when the move is no jump.
        std::optional<std::string> warning;
    };
    const std::vector<Case> cases = {
            {"forward", hours(2), false, "jumped forward by 2h (7200 s)"},
            {"back", -minutes(90), false, "jumped back by 1h 30m (5400 s)"},
            {"back by less than a minute", -seconds(45), false, "jumped back by 45s (45 s)"},
            {"a few seconds are a time sync", seconds(5), false, std::nullopt},
            {"forward during a pause is the pause", hours(2), true, std::nullopt},
            {"back during a pause", -hours(1), true, "jumped back by 1h (3600 s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::EconomyWorld world;
        world.StepSeconds(1);
        // As on the desktop, where a minimised game steps no frames.
        engine::World& game = world.headless.GetWorld();
        game.SetApplicationPaused(c.duringAPause);
        world.headless.GetClock().Advance(c.move.count());
        game.SetApplicationPaused(false);
        world.StepSeconds(1);

        const auto& log = world.headless.GetLogSink();
        if (c.warning) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                     "OfflineEarningsManager :: The device clock " + *c.warning));
        } else {
            EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "The device clock jumped"));
        }
    }
}

}  // namespace
}  // namespace tankyard
