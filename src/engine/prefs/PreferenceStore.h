#pragma once

#include <string>
#include <string_view>

namespace tankyard::engine {

// The persistent key-value store that holds all of the player's progress. Keys and values are
// text. Changes are kept in memory and reach permanent storage only when Flush() is called, so a
// caller that sets many keys in a frame pays for storage once. Not thread-safe: the game uses it
// from the main thread only.
class PreferenceStore {
public:
    PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    virtual ~PreferenceStore() = default;

    // The value of the key, or the empty text when the key is absent.
    [[nodiscard]] virtual std::string Get(std::string_view key) const = 0;

    // Whether the key holds a value, which may be the empty text.
    [[nodiscard]] virtual bool Has(std::string_view key) const = 0;

    virtual void Set(std::string_view key, std::string_view value) = 0;

    // Removes every key. Like Set(), this takes effect in storage at the next Flush().
    virtual void DeleteAll() = 0;

    // Writes every change made since the previous flush to storage as one unit: after a crash
    // the storage holds either all of them or none.
    virtual void Flush() = 0;
};

}  // namespace tankyard::engine
