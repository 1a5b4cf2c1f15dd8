/*
 * Opens the lock file and tries flock() once in the constructor; the descriptor stays open only on
 * success, and closing it in the destructor releases the lock.
 */
#include "engine/prefs/ExclusiveFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace tankyard::engine {

ExclusiveFileLock::ExclusiveFileLock(const std::filesystem::path& lockFile) {
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd_ < 0) {
        errorNumber_ = errno;
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        outcome_ = Outcome::Acquired;
        return;
    }
    // Saved before close(), which may itself overwrite errno.
    errorNumber_ = errno;
    outcome_ = errorNumber_ == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Failed;
    ::close(fd_);
    fd_ = -1;
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace tankyard::engine
