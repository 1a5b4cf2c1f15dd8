#pragma once

#include "engine/prefs/ExclusiveFileLock.h"
#include "engine/prefs/PreferenceStore.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tankyard::engine {

// The production preference store: one SQLite file with one table, in WAL mode. All values are
// read into memory when the store opens; Flush() writes only the keys changed since the previous
// flush, in one transaction, so a process killed at any moment leaves the file with one complete
// flush. A flush that returned survives a crash of the process (not necessarily a power loss:
// the file is synced at checkpoints, not at every commit, which is what keeps a flush per frame
// cheap).
//
// The file and its companions are created readable by the owner only. One process at a time may
// use a file: the store holds an exclusive lock on "<file>.lock" and SQLite's own exclusive lock
// on the file for its whole life, so not even a reader can open it meanwhile.
//
// Opening throws PreferenceStoreError: Damaged when the file is not a preference database (the
// file is left untouched so that the caller can keep it as a backup), InUse when another store
// holds the lock, Unavailable when the file cannot be opened at all. A failed Flush() throws
// Unavailable, with the cause when it is a full disk or a read-only file, and keeps its changes
// for the next flush. Changes not flushed when the store is destroyed are discarded.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Folding the log in costs two syncs of the disk, so it should not come every frame: 100
    // pages of SQLite's 4 KB hold a few dozen frames of the game's save.
    static constexpr int WAL_CHECKPOINT_PAGES = 100;
    // As large as the log grows between two foldings, so that it keeps the room it has taken
    // instead of giving it up and asking for it again.
    static constexpr int WAL_SIZE_LIMIT_BYTES = WAL_CHECKPOINT_PAGES * 4096;

    // `vfs` names the SQLite file system to open the file through; empty, SQLite's default.
    explicit SqlitePreferenceStore(std::filesystem::path file, std::string vfs = {});
    ~SqlitePreferenceStore() override;

    [[nodiscard]] std::string Get(std::string_view key) const override;
    [[nodiscard]] bool Has(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void DeleteAll() override;
    void Flush() override;

    [[nodiscard]] const std::filesystem::path& File() const { return file_; }

    // "<file>.lock", the lock file of the store on file.
    [[nodiscard]] static std::filesystem::path LockFileFor(const std::filesystem::path& file);

    // How many keys the last Flush() wrote: those whose value changed since the flush before.
    [[nodiscard]] std::size_t KeysWrittenByLastFlush() const { return keysWrittenByLastFlush_; }

    // Every key and value the file holds now, read through the store's own connection, since
    // its exclusive lock keeps any other reader out: what a restart would load, for checks
    // that the game and its save agree. Throws PreferenceStoreError when the file cannot be
    // read.
    [[nodiscard]] std::map<std::string, std::string, std::less<>> ReadFileValues() const;

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    void Open();
    void HoldFileForThisConnection();
    void CreateFileIfAbsent() const;
    [[nodiscard]] bool HasPreferenceTable();
    void LoadValues();
    void EnableWriteAheadLog();
    void KeepWriteAheadLogSmall();
    void PrepareWriteStatements();
    void WriteTransaction();
    void WriteChanges();
    void TruncateWriteAheadLog();
    void Execute(Statement& statement);
    [[nodiscard]] Statement Prepare(std::string_view sql) const;
    [[noreturn]] void Fail(std::string_view what) const;
    // `systemError` is the system's error number behind the SQLite result `code`, or 0.
    [[noreturn]] void Throw(std::string_view what, int code, std::string_view detail,
                            int systemError) const;
    void Close();

    std::filesystem::path file_;
    std::string vfs_;
    ExclusiveFileLock lock_;
    sqlite3* db_ = nullptr;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsert_;
    Statement deleteAll_;
    std::map<std::string, std::string, std::less<>> values_;
    std::set<std::string, std::less<>> changedKeys_;
    bool deleteAllPending_ = false;
    std::size_t keysWrittenByLastFlush_ = 0;
};

}  // namespace tankyard::engine
