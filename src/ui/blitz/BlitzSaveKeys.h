#pragma once

#include <string_view>

namespace tankyard {

class SaveKeyRegistry;

// The saved key of the blitz game: the record and the start of the last game, as
// "60;638000000000000000", or the empty text before the first game. Written in every frame;
// without the game in the scene it is neither read nor written.
class BlitzSaveKeys {
public:
    static constexpr std::string_view BLITZ = "BLITZ";

    BlitzSaveKeys() = delete;

    static void Register(SaveKeyRegistry& keys);
};

}  // namespace tankyard
