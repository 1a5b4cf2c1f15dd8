// "save import" of a random document. Oracles: a document the import check accepts loads
// without the damaged-save path, and the export of what the game then writes passes the check.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "SaveRun.h"
#include "app/SaveTransfer.h"
#include "scenes/GameSaveKeys.h"

namespace tankyard::fuzz {
namespace {

std::string Joined(const std::vector<std::string>& problems) {
    std::string joined;
    for (const std::string& problem : problems) {
        joined += problem + "\n";
    }
    return joined;
}

}  // namespace
}  // namespace tankyard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tankyard;
    using namespace tankyard::fuzz;
    const SaveTransfer transfer(GameSaveKeys::Registry());
    const SaveTransfer::ImportCheck check = transfer.Check(std::string(AsText(data, size)));
    if (!check.problems.empty()) {
        return 0;
    }
    const SaveRun run = RunSave({check.values.begin(), check.values.end()});
    Check(!run.damaged, "an accepted import is no damaged save:\n" + run.errors);
    const SaveTransfer::ImportCheck again = transfer.Check(
            transfer.Export(SaveTransfer::Values(run.written.begin(), run.written.end())));
    Check(again.problems.empty(),
          "the export of what the game wrote imports:\n" + Joined(again.problems));
    return 0;
}
