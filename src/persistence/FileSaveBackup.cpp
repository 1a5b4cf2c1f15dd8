#include "persistence/FileSaveBackup.h"

#include "engine/prefs/SqlitePreferenceStore.h"

namespace tankyard {

std::string FileSaveBackup::Keep(const engine::PreferenceStore& damaged,
                                 std::span<const std::string> keys, std::int64_t nowTicks) {
    const std::filesystem::path file = BackupFile(nowTicks);
    engine::SqlitePreferenceStore backup(file);
    CopyKeys(damaged, backup, keys);
    return file.string();
}

std::filesystem::path FileSaveBackup::BackupFile(std::int64_t nowTicks) const {
    std::filesystem::path file = saveFile_;
    file += ".damaged-" + std::to_string(nowTicks);
    return file;
}

}  // namespace tankyard
