#pragma once

#include <filesystem>

#include "persistence/SaveBackup.h"

namespace tankyard {

// Keeps a damaged save as a preference file of its own next to the save file, named by
// SaveFiles (prefs.sqlite3.damaged-20250301-000000, then -2, -3, ... in the same second), which
// the game can open like any save. Every damaged save gets a file of its own.
class FileSaveBackup final : public SaveBackup {
public:
    explicit FileSaveBackup(std::filesystem::path saveFile) : saveFile_(std::move(saveFile)) {}

    std::string Keep(const engine::PreferenceStore& damaged, std::span<const std::string> keys,
                     std::int64_t nowTicks) override;

private:
    std::filesystem::path saveFile_;
};

}  // namespace tankyard
