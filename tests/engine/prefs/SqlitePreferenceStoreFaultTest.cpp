#include "engine/prefs/PreferenceStoreError.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/FaultVfs.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tankyard::engine {
namespace {

using testing::FaultVfs;
using Cause = PreferenceStoreError::Cause;
using Reason = PreferenceStoreError::Reason;
using Operation = FaultVfs::Operation;

// A save of the game's size: twenty keys of some 400 bytes, about 8 KB. Every flush writes one
// generation: every key holds the generation's number, padded to a length that changes with it,
// so that flushes touch changing pages.
constexpr int KEYS = 20;

std::string KeyName(int index) {
    return "KEY_" + std::to_string(index);
}

std::string ValueOf(std::int64_t generation) {
    return std::to_string(generation) + ":" +
           std::string(380 + static_cast<std::size_t>(generation % 40), '.');
}

void SetGeneration(PreferenceStore& store, std::int64_t generation) {
    for (int index = 0; index < KEYS; ++index) {
        store.Set(KeyName(index), ValueOf(generation));
    }
}

// The generation the file holds, opened through SQLite's own file system; a failure when its
// keys hold more than one.
std::int64_t GenerationIn(const std::filesystem::path& file) {
    const SqlitePreferenceStore store(file);
    const std::int64_t generation = std::stoll(store.Get(KeyName(0)));
    for (int index = 1; index < KEYS; ++index) {
        EXPECT_EQ(store.Get(KeyName(index)), ValueOf(generation))
                << KeyName(index) << " is not of generation " << generation;
    }
    return generation;
}

std::uintmax_t LogSize(const std::filesystem::path& file) {
    std::filesystem::path log = file;
    log += "-wal";
    std::error_code absent;
    const std::uintmax_t size = std::filesystem::file_size(log, absent);
    return absent ? 0 : size;
}

class SqlitePreferenceStoreFaultTest : public ::testing::Test {
public:
    [[nodiscard]] std::filesystem::path File() const { return folder_->Path() / "prefs.sqlite3"; }

    // A fresh folder holding a save of generation 1.
    void StartOver() {
        folder_.emplace();
        SqlitePreferenceStore store(File());
        SetGeneration(store, 1);
        store.Flush();
    }

protected:
    FaultVfs vfs_;

private:
    std::optional<TemporaryFolder> folder_;
};

// The log used to grow to a thousand pages, some 4 MB, before it was folded into the file: on a
// disk with less room than that, saving stopped after a few hundred frames for the rest of the
// run. Now a save that has reached its size keeps being written however little room is left
// beside it: 1 MB holds the log at its largest, 64 KB makes every few flushes fold the log in to
// make room for the next.
TEST_F(SqlitePreferenceStoreFaultTest, ASaveOnANearlyFullDiskKeepsBeingWritten) {
    constexpr int GROWN = 200;
    constexpr int FRAMES = 2000;
    for (const std::int64_t room : {std::int64_t{1} << 20, std::int64_t{64} << 10}) {
        SCOPED_TRACE("room " + std::to_string(room));
        StartOver();
        {
            SqlitePreferenceStore store(File());
            for (int frame = 2; frame <= GROWN; ++frame) {
                SetGeneration(store, frame);
                store.Flush();
            }
        }
        std::uintmax_t largestLog = 0;
        {
            SqlitePreferenceStore store(File(), FaultVfs::NAME);
            vfs_.LimitRoom(room);
            for (int frame = GROWN + 1; frame <= FRAMES; ++frame) {
                SetGeneration(store, frame);
                ASSERT_NO_THROW(store.Flush()) << "frame " << frame;
                largestLog = std::max(largestLog, LogSize(File()));
            }
        }
        vfs_.Heal();
        EXPECT_EQ(GenerationIn(File()), FRAMES);
        EXPECT_LE(largestLog,
                  std::uintmax_t{SqlitePreferenceStore::WAL_SIZE_LIMIT_BYTES} + 64 * 1024);
    }
}

// A flush that does not fit even into the room the log gives back fails as a full disk, the
// player's progress stays in memory, and the first flush after room was made writes it all.
TEST_F(SqlitePreferenceStoreFaultTest, AFlushThatDoesNotFitIsWrittenOnceThereIsRoom) {
    StartOver();
    const std::string large(1 << 20, '7');
    {
        SqlitePreferenceStore store(File(), FaultVfs::NAME);
        store.Set("MONEY", large);
        vfs_.LimitRoom(64 * 1024);
        for (int attempt = 0; attempt < 3; ++attempt) {
            try {
                store.Flush();
                ADD_FAILURE() << "a megabyte fitted into 64 KB";
            } catch (const PreferenceStoreError& error) {
                EXPECT_EQ(error.GetReason(), Reason::Unavailable) << error.what();
                EXPECT_EQ(error.GetCause(), Cause::DiskFull) << error.what();
            }
        }
        EXPECT_EQ(store.Get("MONEY"), large);
        vfs_.Heal();
        SetGeneration(store, 2);
        store.Flush();
    }
    const SqlitePreferenceStore reopened(File());
    EXPECT_EQ(reopened.Get("MONEY"), large);
    EXPECT_EQ(reopened.Get(KeyName(0)), ValueOf(2));
}

// What the player is told depends on the cause: a quota counts as a full disk, a disk remounted
// read-only as a read-only save, though SQLite calls both a disk I/O error.
TEST_F(SqlitePreferenceStoreFaultTest, AFailedFlushTellsItsCause) {
    struct Case {
        int code;
        int systemError;
        Cause cause;
    };
    const Case cases[] = {
            {SQLITE_FULL, ENOSPC, Cause::DiskFull},
            {SQLITE_IOERR_WRITE, EDQUOT, Cause::DiskFull},
            {SQLITE_IOERR_WRITE, EROFS, Cause::ReadOnly},
            {SQLITE_IOERR_WRITE, EIO, Cause::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::strerror(c.systemError));
        StartOver();
        SqlitePreferenceStore store(File(), FaultVfs::NAME);
        SetGeneration(store, 2);
        vfs_.FailEveryWrite(c.code, c.systemError);
        try {
            store.Flush();
            ADD_FAILURE() << "the flush was written";
        } catch (const PreferenceStoreError& error) {
            EXPECT_EQ(error.GetReason(), Reason::Unavailable) << error.what();
            EXPECT_EQ(error.GetCause(), c.cause) << error.what();
        }
        vfs_.Heal();
    }
}

struct Fault {
    Operation operation;
    int code;
    const char* name;
};

constexpr Fault FAULTS[] = {
        {Operation::Write, SQLITE_IOERR_WRITE, "write error"},
        {Operation::Write, SQLITE_FULL, "full disk"},
        {Operation::Sync, SQLITE_IOERR_FSYNC, "sync error"},
        {Operation::Open, SQLITE_CANTOPEN, "open error"},
};

// The flushes of a stretch of play long enough to fold the log into the file at least once.
constexpr int FLUSHES = 40;

enum class AfterAFailure { CarryOn, Stop };

// Flushes generations 2 to FLUSHES + 1, or up to the first that fails; returns the last
// generation whose flush returned.
std::int64_t Play(SqlitePreferenceStore& store, AfterAFailure after = AfterAFailure::CarryOn) {
    std::int64_t confirmed = 1;
    for (std::int64_t generation = 2; generation <= FLUSHES + 1; ++generation) {
        SetGeneration(store, generation);
        try {
            store.Flush();
            confirmed = generation;
        } catch (const PreferenceStoreError& error) {
            EXPECT_NE(error.GetReason(), Reason::Damaged) << error.what();
            if (after == AfterAFailure::Stop) {
                break;
            }
        }
    }
    return confirmed;
}

// Each write, sync and open of a stretch of flushes fails in turn. Whatever fails, the file
// holds one whole generation, never older than the last flush that returned; the flush after the
// fault writes everything, and a game that stops right after the fault loses only that flush.
TEST_F(SqlitePreferenceStoreFaultTest, EveryFaultOfAFlushLeavesOneWholeGeneration) {
    int faultPoints = 0;
    for (const Fault& fault : FAULTS) {
        StartOver();
        int calls = 0;
        {
            SqlitePreferenceStore store(File(), FaultVfs::NAME);
            vfs_.ResetCounts();
            Play(store);
            calls = vfs_.Count(fault.operation);
        }
        for (int n = 1; n <= calls; ++n) {
            SCOPED_TRACE(std::string(fault.name) + " at call " + std::to_string(n));
            for (const AfterAFailure after : {AfterAFailure::Stop, AfterAFailure::CarryOn}) {
                StartOver();
                std::int64_t confirmed = 0;
                {
                    SqlitePreferenceStore store(File(), FaultVfs::NAME);
                    vfs_.ResetCounts();
                    vfs_.FailNth(fault.operation, n, fault.code);
                    confirmed = Play(store, after);
                    ASSERT_TRUE(vfs_.Struck());
                    vfs_.Heal();
                    if (after == AfterAFailure::CarryOn) {
                        SetGeneration(store, FLUSHES + 2);
                        ASSERT_NO_THROW(store.Flush()) << "the flush after the fault";
                        confirmed = FLUSHES + 2;
                    }
                }
                const std::int64_t held = GenerationIn(File());
                EXPECT_GE(held, confirmed);
                EXPECT_LE(held, confirmed + 1);
            }
            ++faultPoints;
        }
    }
    RecordProperty("fault_points", faultPoints);
}

// A save as a game leaves it when it is killed: the last flushes are still in the log.
void LeaveFlushesInTheLog(const std::filesystem::path& file, std::int64_t lastGeneration) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqlitePreferenceStore store(file);
        for (std::int64_t generation = 2; generation <= lastGeneration; ++generation) {
            SetGeneration(store, generation);
            store.Flush();
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Every write, sync and open while a save is opened and closed again without a change (a load,
// and the folding in of the log as the store lets go) fails in turn, for a save closed properly
// and one whose game was killed. A fault never makes the save look damaged (which would put it
// aside for a new one), the save stays whole, and the next run saves as ever.
TEST_F(SqlitePreferenceStoreFaultTest, EveryFaultWhileOpeningAndClosingLeavesTheSaveWhole) {
    struct Save {
        const char* name;
        std::int64_t generation;
        bool killed;
    };
    const Save saves[] = {{"closed", 1, false}, {"killed", 30, true}};
    int faultPoints = 0;
    for (const Save& save : saves) {
        const auto prepare = [&] {
            StartOver();
            if (save.killed) {
                LeaveFlushesInTheLog(File(), save.generation);
            }
            vfs_.ResetCounts();
        };
        for (const Fault& fault : FAULTS) {
            prepare();
            { const SqlitePreferenceStore store(File(), FaultVfs::NAME); }
            const int calls = vfs_.Count(fault.operation);
            for (int n = 1; n <= calls; ++n) {
                SCOPED_TRACE(std::string(save.name) + " save, " + fault.name + " at call " +
                             std::to_string(n));
                prepare();
                vfs_.FailNth(fault.operation, n, fault.code);
                try {
                    const SqlitePreferenceStore store(File(), FaultVfs::NAME);
                } catch (const PreferenceStoreError& error) {
                    EXPECT_NE(error.GetReason(), Reason::Damaged) << error.what();
                }
                ASSERT_TRUE(vfs_.Struck());
                vfs_.Heal();
                EXPECT_EQ(GenerationIn(File()), save.generation);
                {
                    SqlitePreferenceStore store(File());
                    SetGeneration(store, save.generation + 1);
                    store.Flush();
                }
                EXPECT_EQ(GenerationIn(File()), save.generation + 1);
                ++faultPoints;
            }
        }
    }
    RecordProperty("fault_points", faultPoints);
}

}  // namespace
}  // namespace tankyard::engine
