#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tankyard {

// The list of downloadable packages: for each content key ("Tiger", "T-34", ...) the file that
// holds it, its size in bytes and its SHA-256. A catalogue can arrive over the network, so
// Parse refuses anything that is not exactly this shape, including file names that would reach
// outside the catalogue's own folder.
class ContentCatalogue {
public:
    struct Entry {
        std::string key;
        std::string file;
        uint64_t size = 0;
        std::string sha256;

        bool operator==(const Entry&) const = default;
    };

    // Throws ContentFormatError naming the first problem.
    static ContentCatalogue Parse(std::string_view json);

    // Adding a key twice replaces its entry, so the catalogue always has one entry per key.
    void Add(Entry entry);
    const Entry* Find(std::string_view key) const;
    const std::vector<Entry>& Entries() const { return entries_; }

    // Stable text: entries in the order added, keys of each entry sorted, a final newline.
    std::string ToJson() const;

private:
    std::vector<Entry> entries_;
};

}  // namespace tankyard
