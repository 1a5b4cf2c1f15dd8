#pragma once

#include <filesystem>

#include "persistence/SaveBackup.h"

namespace tankyard {

// Keeps a damaged save as a preference file of its own next to the save file:
// prefs.sqlite3 becomes prefs.sqlite3.damaged-<UTC ticks>, which the game can open like any save.
class FileSaveBackup final : public SaveBackup {
public:
    explicit FileSaveBackup(std::filesystem::path saveFile) : saveFile_(std::move(saveFile)) {}

    std::string Keep(const engine::PreferenceStore& damaged, std::span<const std::string> keys,
                     std::int64_t nowTicks) override;

    [[nodiscard]] std::filesystem::path BackupFile(std::int64_t nowTicks) const;

private:
    std::filesystem::path saveFile_;
};

}  // namespace tankyard
