#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStoreError.h"

namespace tankyard::testing {

// A store in memory whose flushes fail, as a store on a full or read-only disk does, while a
// cause is set: what a failed flush did not write stays for the next one, as in the file store.
class FailingStore final : public engine::PreferenceStore {
public:
    using Cause = engine::PreferenceStoreError::Cause;

    std::string Get(std::string_view key) const override { return store.Get(key); }
    bool Has(std::string_view key) const override { return store.Has(key); }
    void Set(std::string_view key, std::string_view value) override { store.Set(key, value); }
    void DeleteAll() override { store.DeleteAll(); }
    void Flush() override {
        ++flushes;
        if (failure) {
            throw engine::PreferenceStoreError(engine::PreferenceStoreError::Reason::Unavailable,
                                               "Preference store prefs.sqlite3 is unavailable: " +
                                                       std::string(Describe(*failure)),
                                               *failure);
        }
        store.Flush();
    }

    engine::MemoryPreferenceStore store;
    std::optional<Cause> failure;
    std::size_t flushes = 0;

private:
    static std::string_view Describe(Cause cause) {
        switch (cause) {
            case Cause::DiskFull:
                return "database or disk is full";
            case Cause::ReadOnly:
                return "attempt to write a readonly database";
            case Cause::Other:
                break;
        }
        return "disk I/O error";
    }
};

}  // namespace tankyard::testing
