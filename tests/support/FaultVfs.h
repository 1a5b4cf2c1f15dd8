#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <sqlite3.h>

namespace tankyard::testing {

// A SQLite file system for tests, registered as NAME for as long as the object lives: it passes
// every call to SQLite's default file system and, when told to, fails one of them, such as the
// third write or the first sync from now on, the way a failing disk would. It can also stand for
// a nearly full disk (writes that would need more room than is left fail with SQLITE_FULL, and
// truncating or deleting a file gives its room back) and for a disk that refuses every write,
// such as one remounted read-only. Only one may exist at a time.
class FaultVfs {
public:
    static constexpr const char* NAME = "tankyard-faults";

    enum class Operation { Write, Sync, Open };
    // Whether code that names no file system opens its files through this one too.
    enum class Default { No, Yes };

    explicit FaultVfs(Default asDefault = Default::No);
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;
    ~FaultVfs();

    // Starts counting every operation from zero, without a fault.
    void ResetCounts();
    [[nodiscard]] int Count(Operation operation) const;

    // Fails the nth call of `operation` (1 for the first) counted from the last ResetCounts(),
    // with `code` (for an open, SQLITE_CANTOPEN whatever the code), and no other call.
    void FailNth(Operation operation, int n, int code);
    // Whether the fault set by FailNth has struck.
    [[nodiscard]] bool Struck() const { return struck_; }

    // Leaves `bytes` of room for the files to grow into, from now on.
    void LimitRoom(std::int64_t bytes) { room_ = bytes; }
    [[nodiscard]] std::optional<std::int64_t> Room() const { return room_; }

    // Fails every write from now on with `code`, the system's error number set to
    // `systemError` for SQLite to read, as EROFS on a disk remounted read-only.
    void FailEveryWrite(int code, int systemError) { everyWrite_ = {code, systemError}; }

    // Takes every fault and limit away.
    void Heal();

private:
    struct File;
    static FaultVfs* active_;

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags);
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory);
    static int Close(sqlite3_file* file);
    static int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset);
    static int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset);
    static int Truncate(sqlite3_file* file, sqlite3_int64 size);
    static int Sync(sqlite3_file* file, int flags);
    static int FileSize(sqlite3_file* file, sqlite3_int64* size);
    static int Lock(sqlite3_file* file, int level);
    static int Unlock(sqlite3_file* file, int level);
    static int CheckReservedLock(sqlite3_file* file, int* reserved);
    static int FileControl(sqlite3_file* file, int op, void* argument);
    static int SectorSize(sqlite3_file* file);
    static int DeviceCharacteristics(sqlite3_file* file);
    static int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** map);
    static int ShmLock(sqlite3_file* file, int offset, int n, int flags);
    static void ShmBarrier(sqlite3_file* file);
    static int ShmUnmap(sqlite3_file* file, int deleteFlag);
    static int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer);
    static int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer);

    // True when this call of `operation` is the one to fail.
    bool Strikes(Operation operation);
    // False when the room left cannot hold `growth` more bytes; else takes them.
    bool TakeRoom(std::int64_t growth);
    void GiveRoom(std::int64_t bytes);

    static const sqlite3_io_methods METHODS;
    sqlite3_vfs* real_;
    Default asDefault_;
    sqlite3_vfs vfs_{};
    std::array<int, 3> counts_{};
    std::optional<Operation> faultOperation_;
    int faultAt_ = 0;
    int faultCode_ = SQLITE_IOERR;
    bool struck_ = false;
    std::optional<std::int64_t> room_;
    struct WriteFailure {
        int code;
        int systemError;
    };
    std::optional<WriteFailure> everyWrite_;
};

}  // namespace tankyard::testing
