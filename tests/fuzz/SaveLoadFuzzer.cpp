// The whole load, on a save of random values: "KEY=VALUE" lines, a key named again replacing its
// value. Oracles: whatever the save holds, the game starts with no negative cash or crystals,
// and a second load of what its first frame wrote loads cleanly and writes the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "SaveRun.h"

namespace tankyard::fuzz {
namespace {

Values SaveFrom(std::string_view text) {
    Values save;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            save[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
        }
    }
    return save;
}

}  // namespace
}  // namespace tankyard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tankyard;
    using namespace tankyard::fuzz;
    const SaveRun run = RunSave(SaveFrom(AsText(data, size)));
    Check(run.money >= BigNumber::ZERO(), "cash is never negative: " + run.money.ToString());
    Check(run.crystals >= 0, "crystals are never negative: " + std::to_string(run.crystals));
    CheckWrittenSaveIsFixed(run);
    return 0;
}
