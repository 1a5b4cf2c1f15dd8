/*
 * Answers two questions about a save: whether a running game holds it, and what it contains. Read
 * looks at the write-ahead log first: with no log, or an empty one, the save is opened in place
 * through an immutable URI; otherwise save and log are copied and the copy is opened. Both ways
 * end in SaveReader, which owns the connection and turns SQLite's errors into std::runtime_error.
 * HeldByRunningGame belongs before Read, because an immutable open takes no locks and would not
 * notice a game that is writing.
 */
#include "app/ReadOnlySave.h"

#include "engine/prefs/SqlitePreferenceStore.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace tankyard {
namespace {

struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

// Statements must go before their connection, since sqlite3_close refuses while one is open; here
// they are locals of SaveReader's methods, so they do.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

std::filesystem::path WriteAheadLogOf(const std::filesystem::path& save) {
    std::filesystem::path log = save;
    // Appended to the whole name, extension included: "save.sqlite3" gives "save.sqlite3-wal",
    // where SQLite looks for it.
    log += "-wal";
    return log;
}

bool HasCommitsInItsLog(const std::filesystem::path& save) {
    std::error_code error;
    const auto size = std::filesystem::file_size(WriteAheadLogOf(save), error);
    return !error && size > 0;
}

// A URI of the file that tells SQLite it will not change: no locks, no journal, no index.
std::string ImmutableUri(const std::filesystem::path& file) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // The bytes must be unsigned: isalnum is undefined for negative values, and c >> 4 has to stay
    // within 0 to 15. A '?' (0x3F) becomes "%3F"; left as it is, it would start the URI's query.
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (std::isalnum(c) != 0 || std::strchr("/-._~", c) != nullptr) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 0xf];
        }
    }
    return uri + "?immutable=1";
}

// A folder only this user can enter, removed with what it holds when the object goes.
class PrivateFolder {
public:
    PrivateFolder() {
        std::string pattern =
                (std::filesystem::temp_directory_path() / "tankyard-export-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder from " + pattern + ": " +
                                     std::strerror(errno));
        }
        path_ = pattern;
    }
    // A copy would delete the folder while the other object still uses it.
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class SaveReader {
public:
    // `name` is what SQLite opens, a path or a URI; `save` is the file that messages name, also
    // when a copy is read.
    SaveReader(const std::filesystem::path& save, const std::string& name, int flags) : save(save) {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        // SQLite can hand back a connection even when opening fails. Owning it before the check
        // lets Fail read its message and still gets it closed.
        database.reset(opened);
        if (code != SQLITE_OK) {
            Fail("cannot open it");
        }
    }

    ReadOnlySave::Values Values() {
        if (!HasTable("prefs")) {
            // A database without tables counts as an empty save.
            if (HasTable(nullptr)) {
                throw std::runtime_error(save.string() +
                                         " is not a save: it holds other tables than the game's");
            }
            return {};
        }
        ReadOnlySave::Values values;
        Statement rows = Prepare("SELECT key, value FROM prefs");
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
            values.emplace(Text(rows.get(), 0), Text(rows.get(), 1));
        }
        // The loop stops at errors too; only SQLITE_DONE proves that the last row was read, so a
        // partial result is never returned.
        if (step != SQLITE_DONE) {
            Fail("cannot read it");
        }
        return values;
    }

private:
    // Whether the save has the table of that name, or any table when name is nullptr.
    bool HasTable(const char* name) {
        Statement tables = Prepare(
                "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND (?1 IS NULL OR name = ?1)");
        // A parameter left unbound is NULL, which makes the query match a table of whatever name.
        if (name != nullptr) {
            sqlite3_bind_text(tables.get(), 1, name, -1, SQLITE_STATIC);
        }
        const int step = sqlite3_step(tables.get());
        if (step != SQLITE_ROW && step != SQLITE_DONE) {
            Fail("cannot read it");
        }
        return step == SQLITE_ROW;
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
            Fail("cannot read it");
        }
        return Statement(statement);
    }

    static std::string Text(sqlite3_stmt* row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        // The byte count keeps text after an embedded NUL, and an SQL NULL becomes an empty
        // string.
        return text == nullptr
                       ? std::string()
                       : std::string(text,
                                     static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
    }

    [[noreturn]] void Fail(const char* what) const {
        throw std::runtime_error(
                save.string() + ": " + what + ": " +
                (database != nullptr ? sqlite3_errmsg(database.get()) : "out of memory"));
    }

    // A reference, so the path must outlive the reader.
    const std::filesystem::path& save;
    Database database;
};

ReadOnlySave::Values ReadCopyWithItsLog(const std::filesystem::path& save) {
    const PrivateFolder folder;
    const auto copy = folder.Path() / "save.sqlite3";
    std::filesystem::copy_file(save, copy);
    // The log is named after the copy, or SQLite would not find it and its commits would be left
    // out.
    std::filesystem::copy_file(WriteAheadLogOf(save), WriteAheadLogOf(copy));
    return SaveReader(save, copy.string(), SQLITE_OPEN_READONLY).Values();
}

}  // namespace

bool ReadOnlySave::HeldByRunningGame(const std::filesystem::path& save) {
    const auto lockFile = engine::SqlitePreferenceStore::LockFileFor(save);
    const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        return false;
    }
    if (fd < 0) {
        throw std::runtime_error("cannot tell whether a game is running on " + save.string() +
                                 ": cannot open " + lockFile.string() + ": " +
                                 std::strerror(errno));
    }
    // A shared lock is refused only while another holder has an exclusive one; LOCK_NB makes that
    // an immediate answer instead of a wait.
    const bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    // Saved now because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (!free && error != EWOULDBLOCK) {
        throw std::runtime_error("cannot tell whether a game is running on " + save.string() +
                                 ": cannot lock " + lockFile.string() + ": " +
                                 std::strerror(error));
    }
    return !free;
}

ReadOnlySave::Values ReadOnlySave::Read(const std::filesystem::path& save) {
    try {
        if (HasCommitsInItsLog(save)) {
            return ReadCopyWithItsLog(save);
        }
        return SaveReader(save, ImmutableUri(save), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)
                .Values();
    } catch (const std::filesystem::filesystem_error& failure) {
        throw std::runtime_error("cannot copy " + save.string() + " to read it: " + failure.what());
    }
}

}  // namespace tankyard
