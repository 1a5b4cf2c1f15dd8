// Each saved key's reader, on a new game's save with that key's texts replaced. Oracles: a text
// the reader refuses takes the load down the damaged-save path; one it accepts loads without an
// error line, and what the frame writes for the key reads again, and a second load of that
// writes the same (the key's texts are a fixpoint of build after read).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "SaveRun.h"
#include "persistence/SaveKey.h"
#include "persistence/SaveText.h"
#include "scenes/GameSaveKeys.h"

namespace tankyard::fuzz {
namespace {

// The texts of the key's names: the input after its first byte, split at line breaks; the last
// text takes the rest.
std::vector<std::string> TextsFor(const SaveKey& key, std::string_view input) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i + 1 < key.names.size(); ++i) {
        const std::size_t end = input.find('\n');
        texts.emplace_back(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    texts.emplace_back(input);
    return texts;
}

bool Reads(const SaveKey& key, const std::vector<std::string>& texts) {
    try {
        (void)key.read(texts);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Values SaveWith(const SaveKey& key, const std::vector<std::string>& texts) {
    Values save = NewSave();
    for (std::size_t i = 0; i < key.names.size(); ++i) {
        save[key.names[i]] = texts[i];
    }
    return save;
}

// The key's texts as the run wrote them; a key written only when set may be missing.
std::vector<std::string> WrittenTexts(const SaveKey& key, const SaveRun& run) {
    std::vector<std::string> texts;
    for (const std::string& name : key.names) {
        const auto found = run.written.find(name);
        texts.push_back(found == run.written.end() ? std::string() : found->second);
    }
    return texts;
}

void CheckKey(const SaveKey& key, const std::vector<std::string>& texts) {
    const std::string name = key.names.front();
    const SaveRun run = RunSave(SaveWith(key, texts));
    if (!Reads(key, texts)) {
        Check(SaveText::IsBlank(texts.front()) || run.damaged,
              "a value its reader refuses is a damaged save: " + name);
        return;
    }
    Check(!run.damaged && run.errors.empty(),
          "a value its reader takes loads without an error: " + name + "\n" + run.errors);
    const std::vector<std::string> written = WrittenTexts(key, run);
    Check(SaveText::IsBlank(written.front()) || Reads(key, written),
          "what the frame wrote for the key reads again: " + name);
    CheckWrittenSaveIsFixed(run);
}

}  // namespace
}  // namespace tankyard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tankyard;
    using namespace tankyard::fuzz;
    if (size == 0) {
        return 0;
    }
    const std::vector<const SaveKey*> keys = GameSaveKeys::Registry().InLoadOrder();
    const SaveKey& key = *keys[data[0] % keys.size()];
    CheckKey(key, TextsFor(key, AsText(data + 1, size - 1)));
    return 0;
}
