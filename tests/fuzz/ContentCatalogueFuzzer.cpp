// The content catalogue, which can arrive over the network. Oracles: every entry of a catalogue
// that parses has a key, a plain file name, a size no package can exceed and a SHA-256 of 64
// lower-case hex digits, keys are unique, and its own JSON text parses back to the same entries.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzCheck.h"
#include "content/ContentCatalogue.h"
#include "content/ContentFormat.h"
#include "content/ContentFormatError.h"

namespace tankyard::fuzz {
namespace {

bool IsLowerHexDigest(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return IsDigit(c) || (c >= 'a' && c <= 'f');
           });
}

bool StaysInTheFolder(const std::string& file) {
    return !file.empty() && file.front() != '.' &&
           file.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

void CheckEntries(const ContentCatalogue& catalogue) {
    std::set<std::string> keys;
    for (const ContentCatalogue::Entry& entry : catalogue.Entries()) {
        Check(!entry.key.empty(), "an entry has a key");
        Check(keys.insert(entry.key).second, "a key is listed once: " + entry.key);
        Check(StaysInTheFolder(entry.file), "a plain file name: " + entry.file);
        Check(entry.size <= ContentFormat::MAX_PACKAGE_BYTES, "a size a package can have");
        Check(IsLowerHexDigest(entry.sha256), "a SHA-256 of 64 hex digits: " + entry.sha256);
    }
}

}  // namespace
}  // namespace tankyard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tankyard;
    using namespace tankyard::fuzz;
    ContentCatalogue catalogue;
    try {
        catalogue = ContentCatalogue::Parse(AsText(data, size));
    } catch (const ContentFormatError&) {
        return 0;
    }
    CheckEntries(catalogue);
    Check(ContentCatalogue::Parse(catalogue.ToJson()).Entries() == catalogue.Entries(),
          "the catalogue's own text parses back to the same entries");
    return 0;
}
