/*
 * Tests a store of string keys and values that is kept in an SQLite file. Set and DeleteAll change
 * what the open store holds, Flush carries the changes to the file, and another store opened later
 * on the same path shows what got there. Stores sit in inner scopes because a file in use refuses
 * a second store, so one must be destroyed before the next is made. Other tests put the file in a
 * bad state, limit its size or kill a writing process, then check the reported reason and what the
 * file holds.
 */
#include "engine/prefs/PreferenceStoreError.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace tankyard::engine {
namespace {

using ::testing::HasSubstr;
using Reason = PreferenceStoreError::Reason;

class SqlitePreferenceStoreTest : public ::testing::Test {
public:
    // Only forms the path and creates nothing, so a test can still decide what is there before a
    // store opens it.
    [[nodiscard]] std::filesystem::path File() const { return directory_.Path() / "prefs.sqlite3"; }

    // Runs SQL on the file through a connection of its own, as another program would.
    void RunSql(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        // The text has to be copied before sqlite3_free releases it. On success the pointer stays
        // null, which sqlite3_free accepts.
        const std::string message = error == nullptr ? "" : error;
        sqlite3_free(error);
        sqlite3_close(db);
        // Checked last so that the connection is closed even when the SQL fails. A failed
        // assertion returns from this helper only, not from the test that called it.
        ASSERT_EQ(result, SQLITE_OK) << message;
    }

    // A file that does not exist gives an empty string, because the iterators of a stream that did
    // not open are at the end from the start.
    [[nodiscard]] std::string ReadBytes() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    TemporaryFolder directory_;
};

TEST_F(SqlitePreferenceStoreTest, ReopeningGivesBackWhatWasFlushedAndNothingElse) {
    {
        SqlitePreferenceStore store(File());
        store.Set("MONEY", "12345.67");
        store.Set("ACTIVE_BOOSTS", "0,1.5,0,0;2,4,637000000000000000,2400000000");
        // An empty value must stay distinct from a missing key, which is why the check after
        // reopening uses Has.
        store.Set("BUILT_PARTS_TIGER", "");
        // Quotes and a line break would spoil the value if it were pasted into the SQL text
        // unescaped.
        store.Set("QUOTES", "it's \"quoted\"\nand multi-line");
        store.Flush();
        // Both changes come after the last Flush and are dropped with the store: MONEY reads
        // 12345.67 again and UNFLUSHED is absent.
        store.Set("MONEY", "99");
        store.Set("UNFLUSHED", "lost");
    }

    SqlitePreferenceStore reopened(File());
    EXPECT_EQ(reopened.Get("MONEY"), "12345.67");
    EXPECT_EQ(reopened.Get("ACTIVE_BOOSTS"), "0,1.5,0,0;2,4,637000000000000000,2400000000");
    EXPECT_TRUE(reopened.Has("BUILT_PARTS_TIGER"));
    EXPECT_EQ(reopened.Get("QUOTES"), "it's \"quoted\"\nand multi-line");
    EXPECT_FALSE(reopened.Has("UNFLUSHED"));
}

TEST_F(SqlitePreferenceStoreTest, DeleteAllReachesTheFileAtTheNextFlush) {
    {
        SqlitePreferenceStore store(File());
        store.Set("MONEY", "8000");
        store.Set("CRYSTALS", "10");
        store.Flush();
        // No Flush follows, so the next store must still find MONEY at 8000.
        store.DeleteAll();
    }
    {
        SqlitePreferenceStore notFlushed(File());
        EXPECT_EQ(notFlushed.Get("MONEY"), "8000");
        // The deletion and the new value go out in the same Flush. The old CRYSTALS must not
        // survive it, and the new one must not be deleted by it.
        notFlushed.DeleteAll();
        notFlushed.Set("CRYSTALS", "11");
        notFlushed.Flush();
    }

    SqlitePreferenceStore reopened(File());
    EXPECT_FALSE(reopened.Has("MONEY"));
    EXPECT_EQ(reopened.Get("CRYSTALS"), "11");
}

// The save sets every key in every frame, so a flush must leave alone the keys whose value did
// not change.
TEST_F(SqlitePreferenceStoreTest, FlushWritesOnlyTheKeysThatChanged) {
    struct Frame {
        const char* money;
        const char* crystals;
        std::size_t keysWritten;
    };
    // Frames run in order on one store, and each count is relative to the frame before. The second
    // changes only MONEY, so 1 key is written; the third repeats the second, so 0; the last
    // changes both, so 2.
    const Frame frames[] = {
            {"8000", "10", 2},
            {"8001", "10", 1},
            {"8001", "10", 0},
            {"7", "9", 2},
    };
    {
        SqlitePreferenceStore store(File());
        for (const Frame& frame : frames) {
            store.Set("MONEY", frame.money);
            store.Set("CRYSTALS", frame.crystals);
            store.Flush();
            EXPECT_EQ(store.KeysWrittenByLastFlush(), frame.keysWritten) << frame.money;
        }
    }

    SqlitePreferenceStore reopened(File());
    EXPECT_EQ(reopened.Get("MONEY"), "7");
    EXPECT_EQ(reopened.Get("CRYSTALS"), "9");
}

TEST_F(SqlitePreferenceStoreTest, CreatesItsFilesForTheOwnerOnlyWhateverTheUmask) {
    // With a umask of 0 the system takes no permission bits away, so the modes found below are the
    // ones the files were created with.
    const mode_t previous = ::umask(0);
    {
        SqlitePreferenceStore store(File());
        store.Set("MONEY", "8000");
        store.Flush();
        ::umask(previous);

        // The files are examined while the store is open, since SQLite normally removes the
        // write-ahead log, the one ending in -wal, when the last connection closes.
        for (const char* suffix : {"", "-wal", ".lock"}) {
            std::filesystem::path companion = File();
            companion += suffix;
            struct stat status {};
            ASSERT_EQ(::stat(companion.c_str(), &status), 0) << companion;
            // The mask drops the file type and keeps the permission bits: 0600 is read and write
            // for the owner and nothing for group and others.
            EXPECT_EQ(status.st_mode & 0777, 0600U) << companion;
        }
    }
    ::umask(previous);
}

TEST_F(SqlitePreferenceStoreTest, OnlyOneStoreAtATimeMayUseAFile) {
    {
        SqlitePreferenceStore first(File());
        try {
            // Refused while the first store is alive, although both are in the same process. The
            // message must name the file so that the user can tell which one is busy.
            SqlitePreferenceStore second(File());
            ADD_FAILURE() << "a second store opened a file in use";
        } catch (const PreferenceStoreError& error) {
            EXPECT_EQ(error.GetReason(), Reason::InUse);
            EXPECT_THAT(error.what(), HasSubstr(File().string()));
        }
    }
    // Destroying the first store must release the file.
    EXPECT_NO_THROW(SqlitePreferenceStore again(File()));
}

// A full disk is simulated with a file size limit on the process. The flush that fails must keep
// its changes so that a later flush still writes them.
TEST_F(SqlitePreferenceStoreTest, AFailedFlushKeepsItsChangesForTheNextOne) {
    // 1048576 characters, far more than the 65536 bytes that the limit below allows, so the flush
    // cannot fit.
    const std::string large(1 << 20, '7');
    {
        SqlitePreferenceStore store(File());
        store.Set("MONEY", "8000");
        store.Flush();

        store.Set("MONEY", large);
        struct rlimit previous {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error that the store can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays as it was, so an unprivileged
        // process may raise the soft one again afterwards.
        struct rlimit small = previous;
        small.rlim_cur = 64 * 1024;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        try {
            store.Flush();
            ADD_FAILURE() << "the flush went beyond the file size limit";
        } catch (const PreferenceStoreError& error) {
            EXPECT_EQ(error.GetReason(), Reason::Unavailable) << error.what();
        }
        // The limit applies to the whole process, so it is put back before the second flush and
        // before other tests write files.
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &previous), 0);
        std::signal(SIGXFSZ, previousHandler);

        store.Set("CRYSTALS", "10");
        store.Flush();
        // Two keys: MONEY, still waiting from the failed flush, and CRYSTALS, set since. A count
        // of 1 would mean that the failure had lost MONEY.
        EXPECT_EQ(store.KeysWrittenByLastFlush(), 2U);
    }

    SqlitePreferenceStore reopened(File());
    EXPECT_EQ(reopened.Get("MONEY"), large);
    EXPECT_EQ(reopened.Get("CRYSTALS"), "10");
}

// One way in which opening must fail. The callbacks take the fixture as an argument because the
// rows are built before a fixture exists; prepare runs before file is asked for the path to open.
struct OpeningFailure {
    const char* name;
    std::function<void(const SqlitePreferenceStoreTest&)> prepare;
    std::function<std::filesystem::path(const SqlitePreferenceStoreTest&)> file;
    Reason reason;

    // GoogleTest finds this function by the argument's type and prints the row's name in place of
    // its raw bytes.
    friend void PrintTo(const OpeningFailure& row, std::ostream* out) { *out << row.name; }
};

class SqlitePreferenceStoreOpeningTest : public SqlitePreferenceStoreTest,
                                         public ::testing::WithParamInterface<OpeningFailure> {};

// A damaged file must come back as an error the caller can act on, with the file left exactly as
// it was so that it can be kept as a backup.
TEST_P(SqlitePreferenceStoreOpeningTest, ReportsTheReasonAndLeavesTheFileAsItWas) {
    const OpeningFailure& failure = GetParam();
    failure.prepare(*this);
    const std::filesystem::path file = failure.file(*this);
    // Taken after prepare and before the store opens. For the row with the missing directory there
    // is no file at File(), so the text is empty here and must be empty again at the end.
    const std::string before = ReadBytes();

    try {
        SqlitePreferenceStore store(file);
        ADD_FAILURE() << "the store opened";
    } catch (const PreferenceStoreError& error) {
        EXPECT_EQ(error.GetReason(), failure.reason) << error.what();
        EXPECT_THAT(error.what(), HasSubstr(file.string()));
    }
    EXPECT_EQ(ReadBytes(), before);
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the
// bytes are in the file before a store opens it.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::filesystem::path TheFile(const SqlitePreferenceStoreTest& test) {
    return test.File();
}

// The rows expect Damaged when a file is there but cannot serve as a store, and Unavailable when
// it cannot be reached. The first row's 4096 letters lack the header that an SQLite file starts
// with. The last argument turns row names into test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
        Failures, SqlitePreferenceStoreOpeningTest,
        ::testing::Values(
                OpeningFailure{
                        "NotADatabase",
                        [](const auto& test) { WriteText(test.File(), std::string(4096, 'x')); },
                        TheFile, Reason::Damaged},
                OpeningFailure{"ForeignDatabase",
                               [](const auto& test) {
                                   // A valid database without the prefs table belongs to something
                                   // else, so the store must refuse it and not add a table of its
                                   // own.
                                   test.RunSql("CREATE TABLE scores (name TEXT, points INT)");
                               },
                               TheFile, Reason::Damaged},
                OpeningFailure{"TableOfAnotherShape",
                               [](const auto& test) {
                                   // The table name matches but the columns do not, so looking for
                                   // the name alone is not enough.
                                   test.RunSql("CREATE TABLE prefs (name TEXT, points INT)");
                               },
                               TheFile, Reason::Damaged},
                OpeningFailure{"TableWithoutUniqueKeys",
                               [](const auto& test) {
                                   // The columns match, but without a unique key the table could
                                   // hold two rows for MONEY, and neither would be the right one.
                                   test.RunSql("CREATE TABLE prefs (key TEXT, value TEXT)");
                               },
                               TheFile, Reason::Damaged},
                OpeningFailure{"NullValue",
                               [](const auto& test) {
                                   // SQLite lets the value column hold NULL, which is neither a
                                   // string nor an absent key. It is refused, unlike the empty
                                   // string that the first test stores.
                                   test.RunSql(
                                           "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT);"
                                           "INSERT INTO prefs VALUES ('MONEY', NULL)");
                               },
                               TheFile, Reason::Damaged},
                OpeningFailure{"MissingDirectory", [](const auto&) {},
                               [](const auto& test) {
                                   // The parent directory does not exist, and the store must
                                   // report that without blaming the content of a file.
                                   return test.File().parent_path() / "absent" / "prefs.sqlite3";
                               },
                               Reason::Unavailable}),
        [](const auto& info) { return std::string(info.param.name); });

// A child process sets every key to its flush's generation and flushes in a loop until it is
// killed at an arbitrary point; the file must then hold exactly one generation, and at least the
// last one whose flush had returned.
TEST_F(SqlitePreferenceStoreTest, AKilledWriterLeavesOneCompleteFlush) {
    constexpr int ROUNDS = 30;
    constexpr int KEYS = 20;
    const auto key = [](int index) {
        return "KEY_" + std::to_string(index);
    };
    // Values of changing length make flushes touch changing pages.
    const auto valueOf = [](std::int64_t generation) {
        return std::to_string(generation) + ":" +
               std::string(static_cast<std::size_t>(generation % 700), '.');
    };

    // The fixed seed repeats the same flush counts in every run, though the exact moment of each
    // kill still depends on timing.
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> flushesBeforeKill(1, 40);
    std::int64_t lastConfirmed = 0;

    for (int round = 0; round < ROUNDS; ++round) {
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must never return into the test runner, so each way out of this block is
        // _exit, which also skips the parent's exit handlers and buffered output.
        if (child == 0) {
            ::close(reports[0]);
            try {
                SqlitePreferenceStore store(File());
                // Continues from the generation in the file, or from 0 in the first round, so
                // generations grow across rounds.
                std::int64_t generation = store.Has(key(0)) ? std::stoll(store.Get(key(0))) : 0;
                for (;;) {
                    ++generation;
                    for (int index = 0; index < KEYS; ++index) {
                        store.Set(key(index), valueOf(generation));
                    }
                    store.Flush();
                    // Reported only after Flush has returned, so a number that reaches the parent
                    // stands for a finished flush.
                    if (::write(reports[1], &generation, sizeof generation) != sizeof generation) {
                        ::_exit(3);
                    }
                }
            } catch (...) {
                ::_exit(2);
            }
        }
        ::close(reports[1]);

        const int wanted = flushesBeforeKill(random);
        std::int64_t confirmed = 0;
        for (int received = 0; received < wanted; ++received) {
            // The parent has closed its own writing end, so if the child dies early this read
            // returns 0 and fails the test where it would otherwise wait forever.
            ASSERT_EQ(::read(reports[0], &confirmed, sizeof confirmed), sizeof confirmed)
                    << "the writer stopped in round " << round;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(reports[0]);
        // Death by SIGKILL shows that the child was still working. An exit status of 2 would mean
        // an exception, and 3 a failed report.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "the writer failed in round " << round << " with status " << status;

        SqlitePreferenceStore store(File());
        // The first key names the generation that the other keys must share; one that differs
        // means a flush was only partly saved.
        const std::int64_t generation = std::stoll(store.Get(key(0)));
        for (int index = 0; index < KEYS; ++index) {
            ASSERT_EQ(store.Get(key(index)), valueOf(generation)) << "round " << round;
        }
        // Greater is allowed, because the child may finish more flushes between its last report
        // that was read and the kill.
        ASSERT_GE(generation, confirmed) << "a flush that had returned was lost";
        ASSERT_GE(generation, lastConfirmed);
        lastConfirmed = generation;
    }
}

}  // namespace
}  // namespace tankyard::engine
