/*
 * Gets a path from SaveFiles, opens a preference store on it, copies the requested keys there and
 * returns the path; an exception from any step reaches the caller.
 */
#include "persistence/FileSaveBackup.h"

#include "engine/prefs/SqlitePreferenceStore.h"
#include "persistence/SaveFiles.h"

namespace tankyard {

std::string FileSaveBackup::Keep(const engine::PreferenceStore& damaged,
                                 std::span<const std::string> keys, std::int64_t nowTicks) {
    const std::filesystem::path file =
            SaveFiles::CreateCopy(saveFile_, SaveFiles::Copy::Damaged, nowTicks);
    engine::SqlitePreferenceStore backup(file);
    CopyKeys(damaged, backup, keys);
    return file.string();
}

}  // namespace tankyard
