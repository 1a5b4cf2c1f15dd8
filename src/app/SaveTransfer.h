#pragma once

#include "engine/prefs/PreferenceStore.h"
#include "persistence/SaveKeyRegistry.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tankyard {

// "tankyard save export" and "tankyard save import FILE": the save as one JSON object of
// strings, and back. An import is a whole save: it replaces every value, so it must hold every
// key the game writes in every frame, and each value must load as a good save's does. It is
// checked completely, with the registry's own readers, before anything is touched, and the save
// it replaces is kept as a backup file next to it.
class SaveTransfer {
public:
    using Values = SaveKeyRegistry::Values;

    struct ImportCheck {
        Values values;
        // One line per problem; the import may go ahead only when this is empty.
        std::vector<std::string> problems;
    };

    explicit SaveTransfer(const SaveKeyRegistry& keys);

    // Every saved key among the values, as a JSON object of strings; other keys are left out.
    [[nodiscard]] std::string Export(const Values& saved) const;

    // Reads the text of an export and checks it as a whole save.
    [[nodiscard]] ImportCheck Check(const std::string& text) const;

    // Replaces everything in the store by `values` and flushes.
    static void Replace(engine::PreferenceStore& store, const Values& values);

    // The save commands on the save file at `savePath`. They print the result to `out` and
    // every problem to `errors`, and return the process exit code. An export only reads: it
    // works on a save in a folder the player may not write to.
    int RunExport(const std::filesystem::path& savePath, std::ostream& out,
                  std::ostream& errors) const;
    int RunImport(const std::filesystem::path& savePath, const std::filesystem::path& importFile,
                  std::ostream& out, std::ostream& errors) const;

private:
    const SaveKeyRegistry& keys;
};

}  // namespace tankyard
