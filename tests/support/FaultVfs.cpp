/*
 * Puts a SQLite file system over the default one that can make chosen operations fail. The
 * constructor registers it, a test arms a fault, and SQLite then calls the static functions, which
 * find their FaultVfs through pAppData or through the opened file. Opens, writes and syncs are
 * counted and can fail at a given count; writes can also fail every time or run out of a limited
 * amount of room. Whatever is not made to fail goes on to the default file system, so data really
 * reaches the disk. One instance may exist at a time, and its connections must be closed before it
 * is destroyed.
 */
#include "support/FaultVfs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <stdexcept>

namespace tankyard::testing {

// What SQLite allocates for each file it opens through the fault file system: this, followed by
// the default file system's own file.
struct FaultVfs::File {
    // Must stay first: SQLite knows the file by the address of this member, and the functions
    // below cast that address back to File.
    sqlite3_file base;
    FaultVfs* owner;
    // Points into the same allocation, just past this struct, so it is not freed separately.
    sqlite3_file* real;
};

namespace {

// The enumerator's value is the index into counts_, so a new operation needs a slot there.
std::size_t IndexOf(FaultVfs::Operation operation) {
    return static_cast<std::size_t>(operation);
}

}  // namespace

FaultVfs* FaultVfs::active_ = nullptr;

// Version 3 tells SQLite that the table reaches as far as xFetch and xUnfetch; the shared-memory
// entries came with version 2.
const sqlite3_io_methods FaultVfs::METHODS = {
        .iVersion = 3,
        .xClose = Close,
        .xRead = Read,
        .xWrite = Write,
        .xTruncate = Truncate,
        .xSync = Sync,
        .xFileSize = FileSize,
        .xLock = Lock,
        .xUnlock = Unlock,
        .xCheckReservedLock = CheckReservedLock,
        .xFileControl = FileControl,
        .xSectorSize = SectorSize,
        .xDeviceCharacteristics = DeviceCharacteristics,
        .xShmMap = ShmMap,
        .xShmLock = ShmLock,
        .xShmBarrier = ShmBarrier,
        .xShmUnmap = ShmUnmap,
        .xFetch = Fetch,
        .xUnfetch = Unfetch,
};

FaultVfs::FaultVfs(Default asDefault) : real_(sqlite3_vfs_find(nullptr)), asDefault_(asDefault) {
    // A null real_ means SQLite has no default file system to forward to. Both cases throw before
    // anything is registered.
    if (active_ != nullptr || real_ == nullptr) {
        throw std::logic_error("FaultVfs: one at a time, over SQLite's default file system");
    }
    // Starts from a full copy, so the entries not replaced below, such as path handling and time,
    // stay the default's own functions.
    vfs_ = *real_;
    vfs_.zName = NAME;
    // SQLite allocates this many bytes for a file, enough for both parts. With 64-bit pointers
    // File takes 24 bytes, so the default's file begins at byte 24.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pNext = nullptr;
    // How Open and Delete, being static, get back to this object.
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    if (sqlite3_vfs_register(&vfs_, asDefault == Default::Yes ? 1 : 0) != SQLITE_OK) {
        throw std::runtime_error("FaultVfs: cannot register the file system");
    }
    // Set last, so a constructor that throws does not block the next attempt.
    active_ = this;
}

FaultVfs::~FaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    if (asDefault_ == Default::Yes) {
        // Registering the default again with 1 makes it the default once more; merely removing
        // this one would leave that choice to SQLite.
        sqlite3_vfs_register(real_, 1);
    }
    active_ = nullptr;
}

// Also disarms a pending FailNth, so call this before arming a fault, not after. The room limit
// and the failure of every write stay in force.
void FaultVfs::ResetCounts() {
    counts_ = {};
    faultOperation_.reset();
    struck_ = false;
}

int FaultVfs::Count(Operation operation) const {
    return counts_[IndexOf(operation)];
}

// n is compared with the count since the last reset, not since this call: with two writes already
// counted, n = 3 strikes the very next write.
void FaultVfs::FailNth(Operation operation, int n, int code) {
    faultOperation_ = operation;
    faultAt_ = n;
    // An open reports SQLITE_CANTOPEN whatever code was passed.
    faultCode_ = operation == Operation::Open ? SQLITE_CANTOPEN : code;
    struck_ = false;
}

// Lifts all three kinds of fault but keeps the counts and struck_, so a test can still ask
// afterwards what happened.
void FaultVfs::Heal() {
    faultOperation_.reset();
    room_.reset();
    everyWrite_.reset();
}

// Counts first, then compares for equality, so a fault strikes once: with n = 3 the third call
// fails and the fourth goes through.
bool FaultVfs::Strikes(Operation operation) {
    const int count = ++counts_[IndexOf(operation)];
    if (faultOperation_ != operation || count != faultAt_) {
        return false;
    }
    struck_ = true;
    return true;
}

// A refusal takes nothing. With 100 bytes of room, growth of 60 leaves 40; a second 60 is refused
// and the 40 remain. Without a limit, or when a write stays within the file, there is nothing to
// take.
bool FaultVfs::TakeRoom(std::int64_t growth) {
    if (!room_ || growth <= 0) {
        return true;
    }
    if (growth > *room_) {
        return false;
    }
    *room_ -= growth;
    return true;
}

void FaultVfs::GiveRoom(std::int64_t bytes) {
    if (room_ && bytes > 0) {
        *room_ += bytes;
    }
}

int FaultVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                   int* outFlags) {
    auto& self = *static_cast<FaultVfs*>(vfs->pAppData);
    auto& wrapper = *reinterpret_cast<File*>(file);
    // SQLite closes a file after a failed open only if its methods are set, so clearing them first
    // means an injected failure leaves nothing to close.
    wrapper.base.pMethods = nullptr;
    wrapper.owner = &self;
    wrapper.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
    if (self.Strikes(Operation::Open)) {
        return self.faultCode_;
    }
    // Passes real_ and not vfs, because the default's open reads its own pAppData, which the copy
    // has replaced.
    const int result = self.real_->xOpen(self.real_, name, wrapper.real, flags, outFlags);
    if (result == SQLITE_OK && wrapper.real->pMethods != nullptr) {
        wrapper.base.pMethods = &METHODS;
    }
    return result;
}

int FaultVfs::Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
    auto& self = *static_cast<FaultVfs*>(vfs->pAppData);
    struct stat status {};
    // The size has to be read before the file is gone. A file that does not exist gives no room
    // back.
    const bool exists = ::stat(name, &status) == 0;
    const int result = self.real_->xDelete(self.real_, name, syncDirectory);
    if (result == SQLITE_OK && exists) {
        self.GiveRoom(status.st_size);
    }
    return result;
}

// Closes the default's file and frees nothing, since SQLite owns the memory of both parts.
int FaultVfs::Close(sqlite3_file* file) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xClose(real);
}

int FaultVfs::Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xRead(real, buffer, amount, offset);
}

// The faults are tried in a fixed order: the counted one, then the failure of every write, then
// the room limit. A write refused by any of them does not touch the file.
int FaultVfs::Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    auto& wrapper = *reinterpret_cast<File*>(file);
    FaultVfs& self = *wrapper.owner;
    sqlite3_file* real = wrapper.real;
    if (self.Strikes(Operation::Write)) {
        return self.faultCode_;
    }
    if (self.everyWrite_) {
        // Sets errno as a failing system call would, for code that asks for the system error after
        // the result code.
        errno = self.everyWrite_->systemError;
        return self.everyWrite_->code;
    }
    sqlite3_int64 size = 0;
    if (self.room_) {
        const int sized = real->pMethods->xFileSize(real, &size);
        if (sized != SQLITE_OK) {
            return sized;
        }
        // Only growth costs room. For a file of 8192 bytes, writing 4096 at offset 8192 takes
        // 4096, while the same write at offset 4096 takes nothing.
        if (!self.TakeRoom(offset + amount - size)) {
            return SQLITE_FULL;
        }
    }
    return real->pMethods->xWrite(real, buffer, amount, offset);
}

int FaultVfs::Truncate(sqlite3_file* file, sqlite3_int64 size) {
    auto& wrapper = *reinterpret_cast<File*>(file);
    sqlite3_file* real = wrapper.real;
    sqlite3_int64 before = 0;
    // Taken before the cut, as the freed room is the difference: from 8192 to 4096 gives back
    // 4096. A negative difference is ignored by GiveRoom.
    real->pMethods->xFileSize(real, &before);
    const int result = real->pMethods->xTruncate(real, size);
    if (result == SQLITE_OK) {
        wrapper.owner->GiveRoom(before - size);
    }
    return result;
}

int FaultVfs::Sync(sqlite3_file* file, int flags) {
    auto& wrapper = *reinterpret_cast<File*>(file);
    // A struck sync returns before the default's sync is called; the data written earlier stays in
    // the file.
    if (wrapper.owner->Strikes(Operation::Sync)) {
        return wrapper.owner->faultCode_;
    }
    return wrapper.real->pMethods->xSync(wrapper.real, flags);
}

int FaultVfs::FileSize(sqlite3_file* file, sqlite3_int64* size) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xFileSize(real, size);
}

// Locking passes straight through, but still needs a function here: the default's methods expect
// their own file and not the wrapper SQLite holds.
int FaultVfs::Lock(sqlite3_file* file, int level) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xLock(real, level);
}

int FaultVfs::Unlock(sqlite3_file* file, int level) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xUnlock(real, level);
}

int FaultVfs::CheckReservedLock(sqlite3_file* file, int* reserved) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xCheckReservedLock(real, reserved);
}

int FaultVfs::FileControl(sqlite3_file* file, int op, void* argument) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xFileControl(real, op, argument);
}

int FaultVfs::SectorSize(sqlite3_file* file) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xSectorSize(real);
}

int FaultVfs::DeviceCharacteristics(sqlite3_file* file) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xDeviceCharacteristics(real);
}

// Shared memory, which SQLite uses for its write-ahead log index, is neither counted nor charged
// against the room.
int FaultVfs::ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** map) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xShmMap(real, region, size, extend, map);
}

int FaultVfs::ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xShmLock(real, offset, n, flags);
}

void FaultVfs::ShmBarrier(sqlite3_file* file) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    real->pMethods->xShmBarrier(real);
}

int FaultVfs::ShmUnmap(sqlite3_file* file, int deleteFlag) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xShmUnmap(real, deleteFlag);
}

// Memory-mapped pages reach SQLite without a call to Read; as reads are not counted, no count is
// lost by it.
int FaultVfs::Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xFetch(real, offset, amount, pointer);
}

int FaultVfs::Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real;
    return real->pMethods->xUnfetch(real, offset, pointer);
}

}  // namespace tankyard::testing
