#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveKey.h"

namespace tankyard {

// Every saved key of a game in one table: for each, its owner, where it is read in the load
// order, where it is written in the write order, its text builder and its reader. SaveData runs
// the load and the write from it, and "save export" and "save import" take the list of keys and
// the import check from it, so a key is described once and the three cannot drift apart.
//
// Each owner registers its own keys from its own folder; persistence/ knows none of them. A
// screen with saved state adds its key in one place, its folder: a Register function that
// describes the key, which the game's list of save keys (scenes/GameSaveKeys.cpp) calls beside
// the others. For the blitz game that would be:
//
//   // ui/blitz/BlitzSaveKeys.cpp
//   void BlitzSaveKeys::Register(SaveKeyRegistry& keys) {
//       keys.Add(OwnedSaveKey<UIBlitz, BlitzAttempt>{
//               .name = "BLITZ",
//               .load = {13},
//               .write = 3,
//               .read = ReadBlitzAttempt,  // taps ";" time; throws for bad text or range
//               .apply = [](UIBlitz& blitz, const BlitzAttempt& attempt) { ... },
//               .build = [](const UIBlitz& blitz) { return GetBlitzString(blitz); },
//       });
//   }
//
// The load step and the write position are the key's places in the load and write orders,
// which a test pins against literal lists (the screen takes its key off that test's list of
// keys to come). Without the screen in the scene the key is neither read nor written, and the
// save works on.
class SaveKeyRegistry {
public:
    using Values = std::map<std::string, std::string>;

    // A value of a save that would not load as a good one.
    struct Problem {
        std::string key;
        std::string reason;
    };

    // Throws std::logic_error when one of its names is registered already.
    void Add(SaveKey key);

    template <typename Owner, typename Value>
    void Add(OwnedSaveKey<Owner, Value> key) {
        Add(MakeSaveKey(std::move(key)));
    }
    template <typename Owner, typename Value, std::size_t N>
    void Add(OwnedSaveKeys<Owner, Value, N> keys) {
        Add(MakeSaveKey(std::move(keys)));
    }

    [[nodiscard]] std::vector<const SaveKey*> InLoadOrder() const;
    [[nodiscard]] std::vector<const SaveKey*> InWriteOrder() const;

    // Every name, in write order.
    [[nodiscard]] std::vector<std::string> Names() const;
    [[nodiscard]] bool Knows(std::string_view name) const;

    // The checks of a whole save, as an import makes them: the names written in every frame
    // that the save lacks, in write order, and, in load order, the values that would not load as
    // a good save does. A value is checked as the loader reads it, step by step: a blank one is
    // passed over, and so is one that the loader skips with its step. A value read only in part
    // is a problem too, since loading it would drop the entries from the malformed one on.
    [[nodiscard]] std::vector<std::string> MissingNames(const Values& save) const;
    [[nodiscard]] std::vector<Problem> ReadProblems(const Values& save) const;

private:
    std::vector<SaveKey> keys_;
};

}  // namespace tankyard
