#pragma once

#include <memory>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/SaveBackup.h"

namespace tankyard {

// Keeps damaged saves in memory, for runs whose save lives in memory too (tests, tools).
class MemorySaveBackup final : public SaveBackup {
public:
    std::string Keep(const engine::PreferenceStore& damaged, std::span<const std::string> keys,
                     std::int64_t nowTicks) override;

    // The backups in the order they were made.
    [[nodiscard]] const std::vector<std::unique_ptr<engine::MemoryPreferenceStore>>& Backups()
            const {
        return backups_;
    }

private:
    std::vector<std::unique_ptr<engine::MemoryPreferenceStore>> backups_;
};

}  // namespace tankyard
