#include "persistence/SaveFiles.h"

#include <cerrno>
#include <ctime>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "numbers/Timestamp.h"

namespace tankyard {

namespace {

constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

std::string_view Suffix(SaveFiles::Copy copy) {
    switch (copy) {
        case SaveFiles::Copy::Damaged:
            return ".damaged-";
        case SaveFiles::Copy::ImportBackup:
            break;
    }
    return ".backup-";
}

// The UTC time as "20250301-000000".
std::string Stamp(std::int64_t utcTicks) {
    const std::int64_t sinceEpoch = utcTicks - Timestamp::UNIX_EPOCH_TICKS;
    const std::time_t seconds = static_cast<std::time_t>(
            sinceEpoch >= 0 ? sinceEpoch / TICKS_PER_SECOND
                            : -((-sinceEpoch + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

std::filesystem::path SaveFiles::LockFile(const std::filesystem::path& save) {
    return engine::SqlitePreferenceStore::LockFileFor(save);
}

std::filesystem::path SaveFiles::CreateCopy(const std::filesystem::path& save, Copy copy,
                                            std::int64_t utcTicks) {
    const std::string base = save.string() + std::string(Suffix(copy)) + Stamp(utcTicks);
    for (int number = 1;; ++number) {
        const std::string name = number == 1 ? base : base + "-" + std::to_string(number);
        const int fd =
                ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0) {
            // Like the save itself, whatever the umask.
            const int chmodResult = ::fchmod(fd, S_IRUSR | S_IWUSR);
            const int error = errno;
            ::close(fd);
            if (chmodResult != 0) {
                throw std::system_error(error, std::generic_category(),
                                        "cannot make the copy " + name + " owner-only");
            }
            return name;
        }
        if (errno != EEXIST) {
            throw std::system_error(errno, std::generic_category(),
                                    "cannot create the copy " + name);
        }
    }
}

// The log moves first: should the process stop in between, the save is still in its place and
// is moved aside again at the next start, while the log waits beside the first copy. The other
// way round, the log would be left alone beside a new save, which deletes it.
std::filesystem::path SaveFiles::MoveAside(const std::filesystem::path& save, Copy copy,
                                           std::int64_t utcTicks) {
    const std::filesystem::path moved = CreateCopy(save, copy, utcTicks);
    if (std::filesystem::exists(LogOf(save))) {
        std::filesystem::rename(LogOf(save), LogOf(moved));
    }
    std::filesystem::rename(save, moved);
    return moved;
}

std::filesystem::path SaveFiles::LogOf(const std::filesystem::path& file) {
    std::filesystem::path log = file;
    log += "-wal";
    return log;
}

}  // namespace tankyard
