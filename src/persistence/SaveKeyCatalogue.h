#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tankyard {

// What the game knows about its save keys, for moving a save in and out of the game: every key
// it writes, and whether a value of a key reads back. A value reads back when loading it takes
// the path of a good save: it neither sends the save down the damaged-save path nor, for
// ACTIVE_BOOSTS, drops boosts silently. Checks that need two keys (a stage list longer than its
// upgrade list) are made only when the save loads.
class SaveKeyCatalogue {
public:
    SaveKeyCatalogue();

    // The fixed keys, then both lists of each vehicle.
    [[nodiscard]] const std::vector<std::string>& GameKeys() const { return gameKeys_; }
    [[nodiscard]] bool IsGameKey(std::string_view key) const;
    // Empty when the value reads back; otherwise one sentence that says why not.
    [[nodiscard]] std::optional<std::string> ReadBackProblem(std::string_view key,
                                                             std::string_view value) const;

private:
    std::vector<std::string> gameKeys_;
};

}  // namespace tankyard
