/*
 * Reads and changes go to one map; Flush() copies it whole into a second, so later sets and
 * deletions leave the flushed copy alone until the next flush.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

namespace tankyard::engine {

std::string MemoryPreferenceStore::Get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

bool MemoryPreferenceStore::Has(std::string_view key) const {
    return values_.contains(key);
}

void MemoryPreferenceStore::Set(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferenceStore::DeleteAll() {
    values_.clear();
}

void MemoryPreferenceStore::Flush() {
    flushed_ = values_;
    // Counts a flush even when nothing changed.
    ++flushCount_;
}

}  // namespace tankyard::engine
