/*
 * Runs SaveData in a headless world against memory, SQLite, recording and failing stores, and
 * checks what it loads, writes back and does with damaged values. A typical case fills a store and
 * builds a SaveWorld, whose construction already runs the load frame: values are read in a fixed
 * order, then saved and flushed. After that, each step saves again. A value that can't be read
 * ends the load: the old save goes to the backup, keys read earlier keep their values and later
 * ones return to the start values.
 */
#include "persistence/SaveData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/HeadlessWorld.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "persistence/FailingStore.h"
#include "persistence/FileSaveBackup.h"
#include "persistence/MemorySaveBackup.h"
#include "persistence/SaveSamples.h"
#include "persistence/SaveWorld.h"
#include "scenes/GameSaveKeys.h"
#include "support/ErrorLog.h"
#include "support/TemporaryFolder.h"
#include "vehicles/VehicleSaveKeys.h"

namespace tankyard {
namespace {

using std::chrono::seconds;
using testing::Damage;
using testing::DAMAGES;
using testing::Fill;
using testing::GoodSave;
using testing::InThisBuild;
using testing::LOAD_ORDER;
using testing::NewSave;
using testing::SaveWorld;
using testing::Values;
using testing::WRITE_ORDER;

// Start of the error logged when a load fails. The cause and the key follow it, so tests look for
// this text within a line instead of comparing whole lines.
constexpr std::string_view CORRUPTED = "Save file corrupted. Creating new save. ";

bool Logged(SaveWorld& world, engine::LogLevel level, std::string_view text) {
    return world.headless.GetLogSink().Contains(level, text);
}

// A store that notes the keys read and written, in order.
class RecordingStore final : public engine::PreferenceStore {
public:
    std::string Get(std::string_view key) const override {
        reads.emplace_back(key);
        return store.Get(key);
    }
    // Not recorded, so the order checks see the Get calls alone and a presence test before a read
    // does not disturb them.
    bool Has(std::string_view key) const override { return store.Has(key); }
    void Set(std::string_view key, std::string_view value) override {
        writes.emplace_back(key);
        store.Set(key, value);
    }
    void DeleteAll() override { store.DeleteAll(); }
    void Flush() override { store.Flush(); }

    engine::MemoryPreferenceStore store;
    // Mutable because Get is const and still has to note its key.
    mutable std::vector<std::string> reads;
    std::vector<std::string> writes;
};

// The copies a FileSaveBackup made next to the save file.
std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Lock files share the prefix of the copies but hold no save, so they must not be counted.
        if (name.starts_with("prefs.sqlite3.damaged-") && !name.ends_with(".lock")) {
            copies.push_back(entry.path());
        }
    }
    // A directory is listed in no particular order; sorting by name lets a test pair the copies
    // with the saves by index.
    std::sort(copies.begin(), copies.end());
    return copies;
}

TEST(SaveData, FirstStartKeepsTheStartValuesAndWritesEveryKey) {
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    SaveWorld world(store, backup);
    EXPECT_EQ(world.money->UserMoney(), BigNumber(8000));
    EXPECT_EQ(world.crystals->Crystals(), 10);

    // The clock is read after the load frame and still gives the tick that frame stored, since
    // time stands still between steps.
    const std::int64_t now = world.headless.GetClock().UtcNowTicks();
    // Durations and times are stored as ticks of 100 ns: the 36000000000 of OFFLINE_MAX_TIME is
    // 3600 s * 10^7, one hour. The empty texts matter too, because the comparison covers the whole
    // map: a key that is missing or extra fails it.
    const Values expected = {
            {"TIME", std::to_string(now)},
            {"MONEY", "8000"},
            {"CRYSTALS", "10"},
            {"CLICKER", "100"},
            {"ACTIVE_BOOSTS", "0,1,0,0"},
            {"TUTORIAL_STEP", "0"},
            {"OPEN_VEHICLES", "1"},
            {"PRESTIGE_COUNT", "0"},
            {"OFFLINE_MAX_TIME", "36000000000"},
            {"AVAILABLE_BOOSTS", "1:0;2:0;3:0;4:0"},
            {"OFFLINE_CASH_MULTIPLIER", "0.1"},
            {"AUDIO_SETTINGS", "True;True"},
            {"NEXT_FREE_WARP_TIME", std::to_string(now - Duration(std::chrono::hours(48)).count())},
            {"DAILY_REWARD", ""},
            {"BLITZ", ""},
            {"SPINS", "1"},
            {"BUILT_PARTS_T34", ""},
            {"UPGRADES_T34", ""},
            {"BUILT_PARTS_SHERMAN", ""},
            {"UPGRADES_SHERMAN", ""},
            {"BUILT_PARTS_STUG3", ""},
            {"UPGRADES_STUG3", ""},
            {"BUILT_PARTS_TIGER", ""},
            {"UPGRADES_TIGER", ""},
    };
    EXPECT_EQ(store.FlushedValues(), expected) << "the load frame saves and flushes";
    EXPECT_FALSE(Logged(world, engine::LogLevel::Error, CORRUPTED));
}

TEST(SaveData, ReadsAndWritesTheKeysInTheirFixedOrder) {
    RecordingStore store;
    // Filled through the inner store, so that the setup leaves no trace in the recorded writes.
    testing::Fill(store.store, GoodSave());
    MemorySaveBackup backup;
    SaveWorld world(store, backup);
    EXPECT_EQ(store.reads, InThisBuild(LOAD_ORDER));

    // The load frame has already written every key once; without clearing, the list would hold two
    // passes instead of the one from this step.
    store.writes.clear();
    world.Step();
    EXPECT_EQ(store.writes, InThisBuild(WRITE_ORDER));
}

TEST(SaveData, SavesAndFlushesEveryFrameButNotWithoutTheMoneyComponent) {
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    SaveWorld world(store, backup);
    world.Step(3);
    // One flush from the load frame and three from the steps.
    EXPECT_EQ(store.FlushCount(), 4u);

    ExpectErrorLog("The save is skipped: MONEY has no owner or no value in this frame");
    world.money->SetUserMoney(777);
    world.headless.GetWorld().Destroy(*world.money);
    // Of these two frames the first still saves, which brings the count from 4 to 5 and stores
    // 777; the second finds no money component and skips the whole save, not just MONEY.
    world.Step(2);
    EXPECT_EQ(store.FlushCount(), 5u) << "the frame that destroys the component still saves";
    EXPECT_EQ(store.Get("MONEY"), "777");
}

TEST(SaveData, WithoutTheStartupSceneLogsTheFixAndLeavesTheSaveAlone) {
    engine::MemoryPreferenceStore store;
    store.Set("MONEY", "5000");
    // This is the single flush counted at the end of the test; a second one would mean that
    // SaveData had saved.
    store.Flush();
    MemorySaveBackup backup;
    engine::HeadlessWorld headless;
    headless.RegisterScene("SAVE", SaveWorld::SaveScene(store, backup, GameSaveKeys::Registry()));
    headless.LoadScene("SAVE");
    headless.Step(3);

    ExpectErrorLog("is missing: load the start-up scene before the game scene");
    // The start balance is still there although the store holds 5000, so no load took place.
    EXPECT_EQ(headless.FindObjectOfType<MoneyController>()->UserMoney(), BigNumber(8000))
            << "nothing is read";
    EXPECT_EQ(store.FlushCount(), 1u) << "nothing is written";
    EXPECT_EQ(store.Get("MONEY"), "5000");
    EXPECT_TRUE(backup.Backups().empty()) << "the save is not taken for damaged";
}

TEST(SaveData, RestartRestoresEveryValue) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.sqlite3";
    MemorySaveBackup backup;
    std::vector<std::string> before;
    std::int64_t savedAt = 0;
    {
        // The inner block ends the first world and its store before the file is opened again, so
        // the restored values can come only from the file.
        engine::SqlitePreferenceStore store(file);
        SaveWorld world(store, backup);
        world.PlayAWhile();
        before = world.State();
        savedAt = world.headless.GetClock().UtcNowTicks();
    }
    engine::SqlitePreferenceStore store(file);
    // The second start is 90 s later. The last time in game must still equal savedAt, which shows
    // that it was read from TIME and not taken from the current clock.
    SaveWorld world(store, backup, savedAt + Duration(seconds(90)).count());
    EXPECT_EQ(world.State(), before);
    EXPECT_EQ(world.offline->LastTimeInGame(), Timestamp::FromTicks(savedAt));
    EXPECT_TRUE(backup.Backups().empty());
}

// Each damage names the key it spoils, the bad value and the first key in load order that is lost
// by it. The expected store is then put together from two saves: the good one before that key and
// a new one from there on.
TEST(SaveData, DamagedSaveIsBackedUpAndReplacedByWhatLoadedBeforeTheDamage) {
    const Values good = GoodSave();
    const Values fresh = NewSave();
    ExpectErrorLog(CORRUPTED);
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.key);
        engine::MemoryPreferenceStore store;
        Values damaged = good;
        damaged[damage.key] = damage.value;
        Fill(store, damaged);
        MemorySaveBackup backup;
        SaveWorld world(store, backup);

        EXPECT_TRUE(Logged(world, engine::LogLevel::Error, CORRUPTED));
        EXPECT_TRUE(Logged(world, engine::LogLevel::Error, damage.key)) << "the line names the key";
        EXPECT_TRUE(Logged(world, engine::LogLevel::Warning,
                           "The damaged save is kept in memory backup 1"));
        ASSERT_EQ(backup.Backups().size(), 1u);
        // This holds only if the backup is made before the load frame flushes the new save over
        // the damaged one.
        EXPECT_EQ(backup.Backups()[0]->FlushedValues(), damaged)
                << "the backup holds the damaged save as it was";

        const auto lost = std::find(LOAD_ORDER.begin(), LOAD_ORDER.end(), damage.firstLost);
        ASSERT_NE(lost, LOAD_ORDER.end());
        for (auto key = LOAD_ORDER.begin(); key != LOAD_ORDER.end(); ++key) {
            if (*key == "TIME") {
                continue;  // rewritten with the clock every frame
            }
            // Both iterators point into LOAD_ORDER, so comparing them tells whether this key was
            // read before the load stopped.
            const Values& expected = key < lost ? good : fresh;
            const auto value = expected.find(*key);
            // A key without an expected value must be absent from the store; an empty value would
            // not do.
            EXPECT_EQ(store.Has(*key), value != expected.end()) << *key;
            if (value != expected.end()) {
                EXPECT_EQ(store.Get(*key), value->second) << *key;
            }
        }
    }
}

TEST(SaveData, DamagedValueOfMegabytesIsQuotedInTheLogByItsStart) {
    Values save = GoodSave();
    // 10 * 1024 * 1024 = 10485760 characters, far above the 4096 an amount's text may have. The
    // log must report that length without carrying the text.
    save["MONEY"] = std::string(10 * 1024 * 1024, 'x');
    engine::MemoryPreferenceStore store;
    Fill(store, save);
    MemorySaveBackup backup;
    ExpectErrorLog(CORRUPTED);
    SaveWorld world(store, backup);
    // Every entry is checked, not just the error, so no other line can repeat the long value
    // either.
    for (const engine::LogEntry& entry : world.headless.GetLogSink().Entries()) {
        EXPECT_LT(entry.message.size(), 300u) << entry.message.substr(0, 300);
    }
    EXPECT_TRUE(Logged(world, engine::LogLevel::Error,
                       "Could not parse " + std::string(40, 'x') +
                               "… (10485760 characters) into number: an amount's text has at "
                               "most 4096 characters. at SaveData::LoadPrefs reading MONEY"));
}

TEST(SaveData, DamagedSaveFileIsKeptNextToTheSave) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.sqlite3";
    FileSaveBackup backup(file);
    ExpectErrorLog(CORRUPTED);
    {
        // The block closes the store and the world before the files are opened again below, once
        // as the kept copy and once as the new save.
        engine::SqlitePreferenceStore store(file);
        // The order of these calls has no effect on the result. CRYSTALS survives because loading
        // reads it before MONEY, where it stops.
        store.Set("MONEY", "a lot");
        store.Set("CRYSTALS", "55");
        store.Flush();
        SaveWorld world(store, backup);
        EXPECT_EQ(world.crystals->Crystals(), 55);
        EXPECT_TRUE(Logged(world, engine::LogLevel::Warning,
                           (folder.Path() / "prefs.sqlite3.damaged-").string()));
    }
    const auto copies = DamagedCopies(folder.Path());
    ASSERT_EQ(copies.size(), 1u);
    engine::SqlitePreferenceStore kept(copies[0]);
    EXPECT_EQ(kept.Get("MONEY"), "a lot");
    EXPECT_EQ(kept.Get("CRYSTALS"), "55");
    engine::SqlitePreferenceStore save(file);
    EXPECT_EQ(save.Get("MONEY"), "8000") << "the new save starts from the start balance";
    EXPECT_EQ(save.Get("CRYSTALS"), "55") << "and keeps what loaded before the damage";
}

TEST(SaveData, SecondDamagedLoadAtTheSameClockTickKeepsACopyOfItsOwn) {
    ExpectErrorLog(CORRUPTED);
    TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.sqlite3";
    FileSaveBackup backup(file);
    // The two saves share no key, so a copy that was overwritten or mixed with the other one can't
    // match its entry.
    const Values damagedSaves[] = {
            {{"CRYSTALS", "55"}, {"MONEY", "a lot"}},
            {{"PRESTIGE_COUNT", "7"}, {"CLICKER", "1.5Q"}},
    };
    for (const Values& damaged : damagedSaves) {
        engine::SqlitePreferenceStore store(file);
        // Removes the new save that the first round left in the file; otherwise its keys would end
        // up in the second copy as well.
        store.DeleteAll();
        Fill(store, damaged);
        // Both rounds start at the same tick, so the time alone can't tell the copies apart and a
        // second name has to be found.
        SaveWorld world(store, backup, engine::FakeClock::DEFAULT_START_TICKS);
    }
    const auto copies = DamagedCopies(folder.Path());
    ASSERT_EQ(copies.size(), 2u);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(copies[i].string());
        engine::MemoryPreferenceStore copy;
        const engine::SqlitePreferenceStore kept(copies[i]);
        // Carries the keys present in the file over to a memory store, whose flushed values can be
        // compared with the expected map in one go.
        for (const std::string& key : GameSaveKeys::Registry().Names()) {
            if (kept.Has(key)) {
                copy.Set(key, kept.Get(key));
            }
        }
        copy.Flush();
        EXPECT_EQ(copy.FlushedValues(), damagedSaves[i]);
    }
}

TEST(SaveData, MalformedBoostEntryEndsOnlyTheBoostListAndIsLogged) {
    const Values good = GoodSave();
    Values save = good;
    // Entries are separated by semicolons and fields by commas. The second entry fails at abc; the
    // third is well formed but is dropped with it, so one boost remains.
    save["ACTIVE_BOOSTS"] = "0,3,0,0;2,abc,0,0;3,6,0,0";
    engine::MemoryPreferenceStore store;
    Fill(store, save);
    MemorySaveBackup backup;
    SaveWorld world(store, backup);

    const ProductionBoostController& boosts = *world.boosts;
    EXPECT_EQ(boosts.GetBoostMultiplier(0), Decimal(3)) << "entries before the malformed one load";
    EXPECT_EQ(boosts.Boosts().size(), 1u);
    EXPECT_TRUE(Logged(world, engine::LogLevel::Warning,
                       "SaveData :: ACTIVE_BOOSTS: entry 2 is malformed; loading drops it and the "
                       "entries after it."));
    // The keys read after ACTIVE_BOOSTS must survive a further save. A malformed boost entry costs
    // the rest of its own list, while a damaged value elsewhere ends the whole load.
    world.Step();
    for (const char* key :
         {"AVAILABLE_BOOSTS", "LAST_FREE_BOOST_GIVEAWAY_TIME", "LAST_FREE_BOOST_ACTIVATION_TIME"}) {
        EXPECT_EQ(store.Get(key), good.at(key)) << key << " still loads and is written back";
    }
    EXPECT_FALSE(Logged(world, engine::LogLevel::Error, CORRUPTED));
    EXPECT_TRUE(backup.Backups().empty());
}

TEST(SaveData, OfflineMaximumTimeIsReadOnlyWithTheMultiplier) {
    struct Case {
        const char* multiplier;
        const char* maxTime;
        std::int64_t loadedMaxTicks;
    };
    // With a multiplier, 72000000000 ticks (two hours) are loaded. With an empty one the maximum
    // stays at the one hour of a new game, and the text that is no number does no harm because it
    // is never parsed.
    const Case cases[] = {
            {"0.2", "72000000000", 72000000000},
            {"", "72000000000", 36000000000},
            {"", "not even a number", 36000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.multiplier) + " " + c.maxTime);
        engine::MemoryPreferenceStore store;
        store.Set("OFFLINE_CASH_MULTIPLIER", c.multiplier);
        store.Set("OFFLINE_MAX_TIME", c.maxTime);
        // Read after the offline values, so its arrival shows that an empty multiplier skips one
        // step and does not end the load.
        store.Set("PRESTIGE_COUNT", "4");
        MemorySaveBackup backup;
        SaveWorld world(store, backup);
        EXPECT_EQ(world.offline->OfflineMaxTime().count(), c.loadedMaxTicks);
        EXPECT_EQ(world.prestige->prestigeTimes, 4) << "the next step loads";
        EXPECT_TRUE(backup.Backups().empty());
    }
}

TEST(SaveData, KeyWhoseOwnerIsNotInTheSceneIsNeitherReadNorWritten) {
    engine::MemoryPreferenceStore store;
    // This text would count as damage if it were read, so an empty backup proves that it was not.
    store.Set("AUDIO_SETTINGS", "maybe;True");
    store.Set("CRYSTALS", "3");
    store.Flush();
    MemorySaveBackup backup;
    engine::HeadlessWorld headless;
    // Without the start-up scene SaveData would neither load nor save, and the checks below would
    // prove nothing about the missing owner.
    testing::LoadStartupScene(headless);
    // Built by hand to leave out the owner of the audio settings, while the registry passed to
    // SaveData still lists their key.
    headless.RegisterScene("SILENT", [&store, &backup](engine::Scene& scene) {
        engine::GameObject& object = scene.CreateRoot("Game");
        object.AddComponent<VehicleModelsManager>(testing::AllVehicleIcons());
        object.AddComponent<MoneyController>();
        object.AddComponent<CrystalsController>();
        object.AddComponent<SaveData>(store, backup, GameSaveKeys::Registry());
    });
    headless.LoadScene("SILENT");
    headless.Step();

    EXPECT_TRUE(backup.Backups().empty()) << "the audio settings are not read";
    EXPECT_EQ(store.FlushedValues().at("AUDIO_SETTINGS"), "maybe;True") << "nor written";
    EXPECT_EQ(store.FlushedValues().at("CRYSTALS"), "3");
    EXPECT_EQ(store.FlushedValues().at("MONEY"), "8000");
}

TEST(SaveData, BoostEntriesOfBothLayoutsLoad) {
    struct Case {
        const char* text;
        unsigned id;
        const char* multiplier;
        std::optional<std::int64_t> expirationTicks;
        std::optional<std::int64_t> durationTicks;
    };
    // The fields are id, multiplier, expiration and, in the longer layout, duration. An expiration
    // of 0 means none. Without a stored duration, the entry that has an expiration still loads
    // with 2400000000 ticks (240 s), and the one with expiration 0 gets no duration at all.
    const Case cases[] = {
            {"0,1.5,0,0", 0, "1.5", std::nullopt, 0},
            {"2,4,637000000000000000,2400000000", 2, "4", 637000000000000000, 2400000000},
            {"2,4,637000000000000000", 2, "4", 637000000000000000, 2400000000},
            {"2,4,0", 2, "4", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::MemoryPreferenceStore store;
        store.Set("ACTIVE_BOOSTS", c.text);
        MemorySaveBackup backup;
        SaveWorld world(store, backup);
        Boost boost;
        world.boosts->TryGetBoost(c.id, boost);
        EXPECT_EQ(boost.multiplier, Decimal::Parse(c.multiplier));
        EXPECT_EQ(boost.expirationTime.has_value(), c.expirationTicks.has_value());
        if (c.expirationTicks) {
            EXPECT_EQ(boost.expirationTime->Ticks(), *c.expirationTicks);
        }
        EXPECT_EQ(boost.duration.has_value(), c.durationTicks.has_value());
        if (c.durationTicks) {
            EXPECT_EQ(boost.duration->count(), *c.durationTicks);
        }
    }
}

TEST(SaveData, TextForms) {
    struct Case {
        const char* key;
        const char* stored;
        const char* savedBack;
    };
    // Loading accepts more forms than saving produces: suffixes are expanded, spaces around a
    // number go, and True and False are read in any case. Money is cut to two decimals, not
    // rounded, so 7.999 becomes 7.99, whereas the multiplier keeps its trailing zero.
    const Case cases[] = {
            {"MONEY", "12345.67", "12345.67"},
            {"MONEY", "7.999", "7.99"},
            {"CLICKER", "1.5K", "1500"},
            {"OFFLINE_CASH_MULTIPLIER", "1.50", "1.50"},
            {"AUDIO_SETTINGS", "true;FALSE", "True;False"},
            {"CRYSTALS", " 12 ", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.stored);
        engine::MemoryPreferenceStore store;
        store.Set(c.key, c.stored);
        MemorySaveBackup backup;
        SaveWorld world(store, backup);
        // No step is needed, because building the world has already loaded the value and saved it
        // again.
        EXPECT_EQ(store.Get(c.key), c.savedBack);
    }
}

TEST(SaveData, StageListsLeaveOutPartsAfterTheLastBuiltOne) {
    struct Case {
        std::vector<int> stages;
        std::vector<int> levels;
        const char* stageList;
        const char* upgradeList;
    };
    // The last part with a stage above 0 sets the length of both lists: in 0,3,0,2,0,0 it is the
    // fourth, so four entries remain. In the last case the first part has level 3 but stage 0, and
    // its level comes out as 0.
    const Case cases[] = {
            {{}, {}, "", ""},
            {{0, 3, 0, 2, 0, 0}, {0, 1, 0, 0, 0, 0}, "0,3,0,2", "0,1,0,0"},
            {{0, 0, 4}, {3, 0, 0}, "0,0,4", "0,0,0"},
    };
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    SaveWorld world(store, backup);
    VehicleModel& tiger = world.Vehicle(VehicleType::TIGER);
    for (const Case& c : cases) {
        // All cases share one vehicle, so progress left by the case before would lengthen the next
        // lists.
        for (VehiclePartModel& part : tiger.parts()) {
            part.ResetProgress();
        }
        for (std::size_t i = 0; i < c.stages.size(); ++i) {
            tiger.parts()[i].SetStage(c.stages[i]);
            tiger.parts()[i].SetUpgradeLevel(c.levels[i]);
        }
        const auto [stages, upgrades] = VehicleSaveKeys::GetBuiltPartsString(tiger);
        EXPECT_EQ(stages, c.stageList);
        EXPECT_EQ(upgrades, c.upgradeList);
    }
}

// A flush that fails used to escape the frame as an exception, logged anew in every frame, and
// nothing told the player. Now the save tries again every frame, keeps what it could not write,
// logs the failure and its end once each and tells its listeners every change of cause.
TEST(SaveData, AFailingSaveIsTriedEveryFrameAndLosesNothing) {
    using Cause = testing::FailingStore::Cause;
    using Problem = SaveData::Problem;
    ExpectErrorLog("SaveData :: Progress can't be saved: ");
    testing::FailingStore store;
    MemorySaveBackup backup;
    SaveWorld world(store, backup);
    SaveData& save = *world.headless.FindObjectOfType<SaveData>();
    std::vector<Problem> told;
    const auto subscription = save.SaveProblemChanged.Subscribe(
            [&told](Problem problem) { told.push_back(problem); });

    store.failure = Cause::DiskFull;
    world.money->SetUserMoney(777);
    // Taken after the load frame, whose successful flush must not count among the retries.
    const std::size_t flushesBefore = store.flushes;
    world.Step(3);
    EXPECT_EQ(store.flushes, flushesBefore + 3) << "every frame tries again";
    EXPECT_EQ(save.LastSaveProblem(), Problem::DiskFull);
    // The save keeps failing but for another reason, which counts as a change: listeners are told
    // and a second error is logged.
    store.failure = Cause::ReadOnly;
    world.Step(2);
    store.failure.reset();
    world.money->SetUserMoney(778);
    world.Step();

    // Six frames ran, three with a full disk, two with a read-only file and one that succeeded,
    // yet listeners hear just the three changes.
    EXPECT_EQ(told, (std::vector{Problem::DiskFull, Problem::ReadOnly, Problem::None}));
    EXPECT_EQ(save.LastSaveProblem(), Problem::None);
    // The last frame writes the current balance; 777, set while the disk was full, has been
    // replaced by then.
    EXPECT_EQ(store.store.FlushedValues().at("MONEY"), "778");
    const auto& lines = world.headless.GetLogSink().Entries();
    const auto failures = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.level == engine::LogLevel::Error;
    });
    EXPECT_EQ(failures, 2) << "one line for the full disk, one for the read-only file";
    EXPECT_TRUE(Logged(world, engine::LogLevel::Info, "SaveData :: Progress is saved again."));
}

}  // namespace
}  // namespace tankyard
