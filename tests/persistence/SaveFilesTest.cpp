#include "persistence/SaveFiles.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/FakeClock.h"
#include "engine/prefs/PreferenceStoreError.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TemporaryFolder.h"

namespace tankyard {
namespace {

using engine::PreferenceStoreError;

constexpr int ROWS = 40;

// A database that another program wrote, one commit per row, and that was killed before it
// closed the file: the last commits are in the log beside it.
void WriteForeignDatabaseAndDie(const std::filesystem::path& file) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;"
                     "CREATE TABLE scores (points INT)",
                     nullptr, nullptr, nullptr);
        for (int row = 1; row <= ROWS; ++row) {
            const std::string insert = "INSERT INTO scores VALUES (" + std::to_string(row) + ")";
            if (sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                ::_exit(2);
            }
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(std::filesystem::exists(SaveFiles::LogOf(file)));
}

// The last row the database holds, read as another program would; 0 when it holds none or does
// not open.
int LastRow(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int last = 0;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(
                db, "SELECT max(points) FROM scores",
                [](void* out, int, char** values, char**) {
                    *static_cast<int*>(out) = values[0] == nullptr ? 0 : std::stoi(values[0]);
                    return 0;
                },
                &last, nullptr);
    }
    sqlite3_close(db);
    return last;
}

struct Damage {
    const char* name;
    // Whether the store opens the save first and finds it damaged, which folds the log into the
    // file as the store lets go of it; else the save is moved aside with its log as it was found
    // (a store that could not write the file, a save command, another program's copy).
    bool openedFirst;

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

class SaveFilesMoveAsideTest : public ::testing::TestWithParam<Damage> {};

// A damaged save was moved aside without its write-ahead log, which then lay beside the new save
// and was deleted by SQLite as that one opened: a copy whose log had not been folded in lacked
// the newest commits. The copy now opens and holds the last commit either way, and the new save
// starts empty.
TEST_P(SaveFilesMoveAsideTest, TheCopyKeepsTheLastCommit) {
    const TemporaryFolder folder;
    const auto save = folder.Path() / "prefs.sqlite3";
    WriteForeignDatabaseAndDie(save);
    if (GetParam().openedFirst) {
        try {
            engine::SqlitePreferenceStore damaged(save);
            FAIL() << "a foreign database opened as a save";
        } catch (const PreferenceStoreError& error) {
            ASSERT_EQ(error.GetReason(), PreferenceStoreError::Reason::Damaged) << error.what();
        }
    }

    const auto copy = SaveFiles::MoveAside(save, SaveFiles::Copy::Damaged,
                                           engine::FakeClock::DEFAULT_START_TICKS);
    {
        engine::SqlitePreferenceStore fresh(save);
        EXPECT_FALSE(fresh.Has("MONEY"));
        fresh.Set("MONEY", "8000");
        fresh.Flush();
    }
    EXPECT_EQ(LastRow(copy), ROWS);
}

INSTANTIATE_TEST_SUITE_P(Damages, SaveFilesMoveAsideTest,
                         ::testing::Values(Damage{"AsFound", false}, Damage{"OpenedFirst", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tankyard
