#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tankyard {

// What the save code knows about its own keys, as far as exporting and importing a save needs
// it. The save code owns the list of keys and the text form of each value; the command line
// only asks.
class SaveKeyRules {
public:
    virtual ~SaveKeyRules() = default;

    // Every key the game writes into the save.
    [[nodiscard]] virtual std::vector<std::string> GameKeys() const = 0;

    [[nodiscard]] virtual bool IsGameKey(std::string_view key) const = 0;

    // Empty when the game can read `value` back as the value of `key`; otherwise why it cannot,
    // as one short sentence for the player.
    [[nodiscard]] virtual std::optional<std::string> ReadBackProblem(
            std::string_view key, std::string_view value) const = 0;
};

}  // namespace tankyard
