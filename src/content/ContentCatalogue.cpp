/*
 * Turns JSON text into a checked list of packages and back. Parse builds each entry through
 * ReadEntry, and the first failed check throws, so a caller never receives a partly read
 * catalogue. An entry's size and digest are only what the catalogue claims; the checks here cover
 * their form, not the package itself.
 */
#include "content/ContentCatalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/ContentFormat.h"
#include "content/ContentFormatError.h"
#include "content/Sha256.h"

namespace tankyard {
namespace {

// Does not return, so code after a failed check can use the value as present and of the right
// type.
[[noreturn]] void Fail(const std::string& message) {
    throw ContentFormatError("catalogue: " + message);
}

// A plain file name in the catalogue's folder: no separators, no parent or hidden entries.
bool IsPlainFileName(const std::string& name) {
    // "tiger.pkg" passes; "../tiger.pkg" and ".tiger" fail on the first dot, "a/tiger.pkg" on the
    // slash. The explicit length 3 is needed to include the NUL character in the search, where a
    // plain literal would end.
    return !name.empty() && name.front() != '.' &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::string Text(const nlohmann::json& entry, const char* field, std::size_t index) {
    const auto value = entry.find(field);
    if (value == entry.end() || !value->is_string()) {
        Fail("package " + std::to_string(index) + " has no text field \"" + field + "\"");
    }
    return value->get<std::string>();
}

ContentCatalogue::Entry ReadEntry(const nlohmann::json& json, std::size_t index) {
    if (!json.is_object()) {
        Fail("package " + std::to_string(index) + " is not an object");
    }
    ContentCatalogue::Entry entry;
    entry.key = Text(json, "key", index);
    entry.file = Text(json, "file", index);
    entry.sha256 = Text(json, "sha256", index);
    const auto size = json.find("size");
    // Only whole, non-negative JSON numbers pass: -1, 1.5 and "12" are refused, while 0 is
    // accepted. The type is tested before the value is read.
    if (size == json.end() || !size->is_number_unsigned() ||
        size->get<uint64_t>() > ContentFormat::MAX_PACKAGE_BYTES) {
        Fail("package \"" + entry.key + "\" has no valid size");
    }
    entry.size = size->get<uint64_t>();
    if (entry.key.empty()) {
        Fail("package " + std::to_string(index) + " has an empty key");
    }
    if (!IsPlainFileName(entry.file)) {
        Fail("package \"" + entry.key + "\" names the file \"" + entry.file +
             "\", which is not a plain file name");
    }
    if (!Sha256::IsHexDigest(entry.sha256)) {
        Fail("package \"" + entry.key + "\" has a SHA-256 that is not 64 lower-case hex digits");
    }
    return entry;
}

}  // namespace

ContentCatalogue ContentCatalogue::Parse(std::string_view text) {
    // With exceptions switched off, broken text gives a discarded value, so callers see a
    // ContentFormatError instead of the JSON library's own exception.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Fail("not valid JSON");
    }
    const auto packages = json.is_object() ? json.find("packages") : json.end();
    // The object test comes first, so `packages` is looked at only when it came from an object. An
    // empty list is accepted and gives an empty catalogue.
    if (!json.is_object() || packages == json.end() || !packages->is_array()) {
        Fail("no \"packages\" list");
    }
    ContentCatalogue catalogue;
    for (std::size_t i = 0; i < packages->size(); ++i) {
        Entry entry = ReadEntry((*packages)[i], i);
        // Unlike Add, a repeated key is an error here, since nothing tells which of the two
        // entries is right.
        if (catalogue.Find(entry.key)) {
            Fail("package \"" + entry.key + "\" is listed twice");
        }
        catalogue.entries_.push_back(std::move(entry));
    }
    return catalogue;
}

void ContentCatalogue::Add(Entry entry) {
    const auto existing = std::find_if(entries_.begin(), entries_.end(),
                                       [&](const Entry& e) { return e.key == entry.key; });
    // A replaced entry keeps its place in the list, so the order of the written text does not
    // change.
    if (existing != entries_.end()) {
        *existing = std::move(entry);
    } else {
        entries_.push_back(std::move(entry));
    }
}

// The match is exact, including case. The pointer is good only until the catalogue is changed,
// replaced or destroyed.
const ContentCatalogue::Entry* ContentCatalogue::Find(std::string_view key) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& e) { return e.key == key; });
    return found == entries_.end() ? nullptr : &*found;
}

std::string ContentCatalogue::ToJson() const {
    nlohmann::json packages = nlohmann::json::array();
    for (const Entry& entry : entries_) {
        // Each inner pair starts with a string, which makes the JSON library build an object
        // rather than a list of lists.
        packages.push_back({{"key", entry.key},
                            {"file", entry.file},
                            {"size", entry.size},
                            {"sha256", entry.sha256}});
    }
    return nlohmann::json{{"packages", packages}}.dump(2) + "\n";
}

}  // namespace tankyard
