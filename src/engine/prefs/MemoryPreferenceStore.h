#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace tankyard::engine {

// A preference store that keeps everything in memory, for tests. It remembers what was last
// flushed separately from the current values, so a test can tell a state that was flushed from
// one that was only set.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    [[nodiscard]] std::string Get(std::string_view key) const override;
    [[nodiscard]] bool Has(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void DeleteAll() override;
    void Flush() override;

    // The values as they were at the last Flush(), as a file-backed store would reload them.
    [[nodiscard]] const std::map<std::string, std::string, std::less<>>& FlushedValues() const {
        return flushed_;
    }

    [[nodiscard]] std::size_t FlushCount() const { return flushCount_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::map<std::string, std::string, std::less<>> flushed_;
    std::size_t flushCount_ = 0;
};

}  // namespace tankyard::engine
