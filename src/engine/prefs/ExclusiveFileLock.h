#pragma once

#include <filesystem>

namespace tankyard::engine {

// An advisory lock on a file held for the life of the object, so that only one process (and one
// object within it) works on what the file guards. The lock file is created with owner-only
// permissions and left in place on release: removing it would let two processes lock two
// different files of the same name.
class ExclusiveFileLock {
public:
    enum class Outcome { Acquired, HeldElsewhere, Failed };

    // Tries once, without waiting; Held() tells whether it worked and LastOutcome() why not.
    explicit ExclusiveFileLock(const std::filesystem::path& lockFile);
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;
    ~ExclusiveFileLock();

    [[nodiscard]] bool Held() const { return outcome_ == Outcome::Acquired; }
    [[nodiscard]] Outcome LastOutcome() const { return outcome_; }

    // The system's description of the failure when the outcome is Failed.
    [[nodiscard]] int ErrorNumber() const { return errorNumber_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Failed;
    int errorNumber_ = 0;
};

}  // namespace tankyard::engine
