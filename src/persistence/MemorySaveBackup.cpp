/*
 * Copies the requested keys into a fresh memory store and keeps it.
 */
#include "persistence/MemorySaveBackup.h"

namespace tankyard {

std::string MemorySaveBackup::Keep(const engine::PreferenceStore& damaged,
                                   std::span<const std::string> keys, std::int64_t nowTicks) {
    auto backup = std::make_unique<engine::MemoryPreferenceStore>();
    CopyKeys(damaged, *backup, keys);
    // Stored before the text is built, so the first backup is numbered 1.
    backups_.push_back(std::move(backup));
    return "memory backup " + std::to_string(backups_.size()) + " made at " +
           std::to_string(nowTicks);
}

}  // namespace tankyard
