#include "engine/prefs/SqlitePreferenceStore.h"

#include "engine/prefs/PreferenceStoreError.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace tankyard::engine {
namespace {

constexpr std::string_view TABLE_NAME = "prefs";
constexpr std::string_view CREATE_TABLE_SQL =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";
constexpr std::string_view UPSERT_SQL =
        "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value";

// Codes that mean the file itself is not what a preference store wrote: a foreign or garbled
// file, or a table of another shape.
bool MeansDamagedFile(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:
        case SQLITE_MISMATCH:
            return true;
        default:
            return false;
    }
}

// SQLite reports a full disk as such only when the system says ENOSPC; a write refused for a
// quota or a read-only disk is a plain I/O error, told apart by the system's error number.
PreferenceStoreError::Cause CauseOf(int code, int systemError) {
    switch (code & 0xff) {
        case SQLITE_FULL:
            return PreferenceStoreError::Cause::DiskFull;
        case SQLITE_READONLY:
            return PreferenceStoreError::Cause::ReadOnly;
        case SQLITE_IOERR:
            break;
        default:
            return PreferenceStoreError::Cause::Other;
    }
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
            return PreferenceStoreError::Cause::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
            return PreferenceStoreError::Cause::ReadOnly;
        default:
            return PreferenceStoreError::Cause::Other;
    }
}

std::string Describe(const std::filesystem::path& file, PreferenceStoreError::Reason reason) {
    const std::string prefix = "Preference store " + file.string();
    switch (reason) {
        case PreferenceStoreError::Reason::Damaged:
            return prefix + " is damaged";
        case PreferenceStoreError::Reason::InUse:
            return prefix + " is in use by another process";
        case PreferenceStoreError::Reason::Unavailable:
            break;
    }
    return prefix + " is unavailable";
}

}  // namespace

std::filesystem::path SqlitePreferenceStore::LockFileFor(const std::filesystem::path& file) {
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    return lockFile;
}

void SqlitePreferenceStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, std::string vfs)
    : file_(std::move(file)), vfs_(std::move(vfs)), lock_(LockFileFor(file_)) {
    if (lock_.LastOutcome() == ExclusiveFileLock::Outcome::HeldElsewhere) {
        throw PreferenceStoreError(PreferenceStoreError::Reason::InUse,
                                   Describe(file_, PreferenceStoreError::Reason::InUse) +
                                           " (lock file " + LockFileFor(file_).string() + ")");
    }
    if (!lock_.Held()) {
        throw PreferenceStoreError(PreferenceStoreError::Reason::Unavailable,
                                   Describe(file_, PreferenceStoreError::Reason::Unavailable) +
                                           ": cannot lock " + LockFileFor(file_).string() + ": " +
                                           std::strerror(lock_.ErrorNumber()));
    }
    try {
        Open();
    } catch (...) {
        Close();
        throw;
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
}

std::string SqlitePreferenceStore::Get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

bool SqlitePreferenceStore::Has(std::string_view key) const {
    return values_.contains(key);
}

void SqlitePreferenceStore::Set(std::string_view key, std::string_view value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) {
        return;
    }
    values_.insert_or_assign(std::string(key), std::string(value));
    changedKeys_.emplace(key);
}

void SqlitePreferenceStore::DeleteAll() {
    values_.clear();
    changedKeys_.clear();
    deleteAllPending_ = true;
}

void SqlitePreferenceStore::Flush() {
    keysWrittenByLastFlush_ = 0;
    if (!deleteAllPending_ && changedKeys_.empty()) {
        return;
    }
    try {
        WriteTransaction();
    } catch (const PreferenceStoreError& failure) {
        if (failure.GetCause() != PreferenceStoreError::Cause::DiskFull) {
            throw;
        }
        TruncateWriteAheadLog();
        WriteTransaction();
    }
    keysWrittenByLastFlush_ = changedKeys_.size();
    changedKeys_.clear();
    deleteAllPending_ = false;
}

void SqlitePreferenceStore::WriteTransaction() {
    Execute(begin_);
    try {
        WriteChanges();
        Execute(commit_);
    } catch (...) {
        // A failed commit may have rolled back already; then this one fails harmlessly.
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
        throw;
    }
}

// Folding the whole log into the file and truncating it frees what the log held, usually enough
// for one more flush. Its result is not checked: when it fails, so does the flush it makes room
// for, and that failure is the one worth reporting.
void SqlitePreferenceStore::TruncateWriteAheadLog() {
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void SqlitePreferenceStore::WriteChanges() {
    if (deleteAllPending_) {
        Execute(deleteAll_);
    }
    for (const std::string& key : changedKeys_) {
        const std::string& value = values_.find(key)->second;
        sqlite3_bind_text(upsert_.get(), 1, key.data(), static_cast<int>(key.size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(upsert_.get(), 2, value.data(), static_cast<int>(value.size()),
                          SQLITE_STATIC);
        Execute(upsert_);
    }
    sqlite3_clear_bindings(upsert_.get());
}

// Everything that reads and checks the file runs before anything writes to it, so that a damaged
// file is reported exactly as it was found.
void SqlitePreferenceStore::Open() {
    CreateFileIfAbsent();
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE,
                        vfs_.empty() ? nullptr : vfs_.c_str()) != SQLITE_OK) {
        Fail("cannot open the file");
    }
    HoldFileForThisConnection();
    const bool hasTable = HasPreferenceTable();
    if (hasTable) {
        LoadValues();
        PrepareWriteStatements();
    }
    EnableWriteAheadLog();
    KeepWriteAheadLogSmall();
    if (!hasTable) {
        Statement create = Prepare(CREATE_TABLE_SQL);
        Execute(create);
        PrepareWriteStatements();
    }
}

// Exclusive locking, chosen before the first read, keeps the write-ahead log's index in the
// process's own memory and spares every transaction its file-locking calls, which would otherwise
// be most of the cost of a flush. No other process may read the file meanwhile, which the lock
// file forbids anyway.
void SqlitePreferenceStore::HoldFileForThisConnection() {
    Statement lockingMode = Prepare("PRAGMA locking_mode = EXCLUSIVE");
    Execute(lockingMode);
}

// SQLite gives its -wal and -shm files the permissions of the database file, so creating that
// one owner-only covers all three. The explicit chmod keeps a permissive umask out of it.
void SqlitePreferenceStore::CreateFileIfAbsent() const {
    const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0 && errno == EEXIST) {
        return;
    }
    if (fd < 0 || ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        throw PreferenceStoreError(PreferenceStoreError::Reason::Unavailable,
                                   Describe(file_, PreferenceStoreError::Reason::Unavailable) +
                                           ": cannot create the file: " + std::strerror(error));
    }
    ::close(fd);
}

// A new file has no tables and gets the preference table; a database that holds other tables
// but not ours was written by something else and counts as damaged.
bool SqlitePreferenceStore::HasPreferenceTable() {
    Statement tables = Prepare("SELECT name FROM sqlite_schema WHERE type = 'table'");
    bool hasOtherTables = false;
    bool hasPreferenceTable = false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(tables.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
        const bool isPreferenceTable = name != nullptr && name == TABLE_NAME;
        hasPreferenceTable = hasPreferenceTable || isPreferenceTable;
        hasOtherTables = hasOtherTables || !isPreferenceTable;
    }
    if (step != SQLITE_DONE) {
        Fail("cannot read the list of tables");
    }
    if (!hasPreferenceTable && hasOtherTables) {
        throw PreferenceStoreError(PreferenceStoreError::Reason::Damaged,
                                   Describe(file_, PreferenceStoreError::Reason::Damaged) +
                                           ": it is a database without a preference table");
    }
    return hasPreferenceTable;
}

void SqlitePreferenceStore::LoadValues() {
    Statement select = Prepare("SELECT key, value FROM prefs");
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        const int keySize = sqlite3_column_bytes(select.get(), 0);
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        const int valueSize = sqlite3_column_bytes(select.get(), 1);
        if (key == nullptr || value == nullptr) {
            throw PreferenceStoreError(
                    PreferenceStoreError::Reason::Damaged,
                    Describe(file_, PreferenceStoreError::Reason::Damaged) +
                            ": the preference table holds an empty (NULL) key or value");
        }
        values_.insert_or_assign(std::string(key, static_cast<std::size_t>(keySize)),
                                 std::string(value, static_cast<std::size_t>(valueSize)));
    }
    if (step != SQLITE_DONE) {
        Fail("cannot read the preference table");
    }
}

// With a write-ahead log and synchronous=NORMAL a commit is appended to the log without waiting
// for the disk; a killed process still leaves every committed flush behind, and an interrupted
// one is rolled back when the file is next opened.
void SqlitePreferenceStore::EnableWriteAheadLog() {
    Statement journalMode = Prepare("PRAGMA journal_mode = WAL");
    const int step = sqlite3_step(journalMode.get());
    if (step != SQLITE_ROW) {
        Fail("cannot switch to write-ahead logging");
    }
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journalMode.get(), 0));
    if (mode == nullptr || std::string_view(mode) != "wal") {
        throw PreferenceStoreError(
                PreferenceStoreError::Reason::Unavailable,
                Describe(file_, PreferenceStoreError::Reason::Unavailable) +
                        ": the file system does not support write-ahead logging");
    }
    Statement synchronous = Prepare("PRAGMA synchronous = NORMAL");
    Execute(synchronous);
}

// By default the log grows to a thousand pages before it is folded into the file and then keeps
// that size: some 4 MB beside a save of a few pages, which a nearly full disk does not have.
void SqlitePreferenceStore::KeepWriteAheadLogSmall() {
    Statement checkpoint =
            Prepare("PRAGMA wal_autocheckpoint = " + std::to_string(WAL_CHECKPOINT_PAGES));
    Execute(checkpoint);
    Statement sizeLimit =
            Prepare("PRAGMA journal_size_limit = " + std::to_string(WAL_SIZE_LIMIT_BYTES));
    Execute(sizeLimit);
}

void SqlitePreferenceStore::PrepareWriteStatements() {
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    upsert_ = Prepare(UPSERT_SQL);
    deleteAll_ = Prepare("DELETE FROM prefs");
}

// SQLite keeps the system's error number of a failed commit nowhere, so it is read from errno
// as SQLite's own file system reports it, cleared first so that an older error is not taken for
// this one.
void SqlitePreferenceStore::Execute(Statement& statement) {
    errno = 0;
    const int step = sqlite3_step(statement.get());
    if (step != SQLITE_DONE && step != SQLITE_ROW) {
        const int systemError = errno;
        const std::string what = "cannot run \"" + std::string(sqlite3_sql(statement.get())) + "\"";
        const std::string detail = sqlite3_errmsg(db_);
        sqlite3_reset(statement.get());
        Throw(what, step, detail, systemError);
    }
    sqlite3_reset(statement.get());
}

SqlitePreferenceStore::Statement SqlitePreferenceStore::Prepare(std::string_view sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        Fail("cannot prepare \"" + std::string(sql) + "\"");
    }
    return Statement(statement);
}

void SqlitePreferenceStore::Fail(std::string_view what) const {
    if (db_ == nullptr) {
        Throw(what, SQLITE_NOMEM, sqlite3_errstr(SQLITE_NOMEM), 0);
    }
    Throw(what, sqlite3_errcode(db_), sqlite3_errmsg(db_), sqlite3_system_errno(db_));
}

void SqlitePreferenceStore::Throw(std::string_view what, int code, std::string_view detail,
                                  int systemError) const {
    const auto reason = MeansDamagedFile(code) ? PreferenceStoreError::Reason::Damaged
                                               : PreferenceStoreError::Reason::Unavailable;
    throw PreferenceStoreError(
            reason, Describe(file_, reason) + ": " + std::string(what) + ": " + std::string(detail),
            CauseOf(code, systemError));
}

void SqlitePreferenceStore::Close() {
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    deleteAll_.reset();
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

std::map<std::string, std::string, std::less<>> SqlitePreferenceStore::ReadFileValues() const {
    Statement select = Prepare("SELECT key, value FROM prefs");
    std::map<std::string, std::string, std::less<>> values;
    const auto column = [&select](int index) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), index));
        const int size = sqlite3_column_bytes(select.get(), index);
        return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
    };
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        values.insert_or_assign(column(0), column(1));
    }
    if (step != SQLITE_DONE) {
        Fail("cannot read the preference table");
    }
    return values;
}

}  // namespace tankyard::engine
