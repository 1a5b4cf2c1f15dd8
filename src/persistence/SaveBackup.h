#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace tankyard {

// Where a save that failed to load is kept before the new save replaces it, so that a damaged
// save never takes the player's progress with it.
class SaveBackup {
public:
    SaveBackup() = default;
    SaveBackup(const SaveBackup&) = delete;
    SaveBackup& operator=(const SaveBackup&) = delete;
    virtual ~SaveBackup() = default;

    // Copies the value of every key in keys that the damaged store holds into a new backup, made
    // at the UTC time nowTicks, and returns where it is for the log. Throws what the backup's
    // storage throws when it cannot be written.
    virtual std::string Keep(const engine::PreferenceStore& damaged,
                             std::span<const std::string> keys, std::int64_t nowTicks) = 0;

protected:
    static void CopyKeys(const engine::PreferenceStore& from, engine::PreferenceStore& to,
                         std::span<const std::string> keys) {
        for (const std::string& key : keys) {
            if (from.Has(key)) {
                to.Set(key, from.Get(key));
            }
        }
        to.Flush();
    }
};

}  // namespace tankyard
