#pragma once

#include <cstdint>
#include <filesystem>

namespace tankyard {

// The names of the files kept beside a save file. A copy of a save is named after the UTC time it
// was made, for whoever looks through the folder, and gets a name no other file has: the name is
// taken by creating the file, with "-2", "-3", ... added while it is taken, so two copies made in
// the same second (a fixed clock makes them all in the same tick) never merge into one.
class SaveFiles {
public:
    enum class Copy {
        // A save that failed to load, or a file that is not a save at all: ".damaged-".
        Damaged,
        // The save that an import replaced: ".backup-".
        ImportBackup,
    };

    SaveFiles() = delete;

    // "<save>.lock", which the store holds while the save is open: a save command that cannot
    // take it knows that a game is running.
    [[nodiscard]] static std::filesystem::path LockFile(const std::filesystem::path& save);

    // Creates a new, empty file readable by the owner only, such as
    // "prefs.sqlite3.damaged-20250301-000000" or "prefs.sqlite3.damaged-20250301-000000-2", and
    // returns its name. The caller fills it, or renames the save onto it. Throws
    // std::system_error when the file cannot be created.
    [[nodiscard]] static std::filesystem::path CreateCopy(const std::filesystem::path& save,
                                                          Copy copy, std::int64_t utcTicks);

    // Moves the save onto a new copy's name from CreateCopy and returns that name. Its
    // write-ahead log goes with it, renamed after the copy ("<copy>-wal"): the newest commits may
    // still be there, and left behind, the log would be deleted by SQLite when a new save opens
    // in the old one's place. Throws std::system_error when a file cannot be moved.
    [[nodiscard]] static std::filesystem::path MoveAside(const std::filesystem::path& save,
                                                         Copy copy, std::int64_t utcTicks);

    // "<file>-wal", the write-ahead log SQLite keeps beside a database file.
    [[nodiscard]] static std::filesystem::path LogOf(const std::filesystem::path& file);
};

}  // namespace tankyard
