#pragma once

#include "persistence/SaveKeyRegistry.h"

namespace tankyard {

// Every saved key of the game, as its owners register them: the economy's, the vehicles', the
// audio switches', and those of each screen with saved state. The game scene's SaveData runs it,
// and "save export" and "save import" check against it.
class GameSaveKeys {
public:
    GameSaveKeys() = delete;

    // Made on first use and never changed.
    [[nodiscard]] static const SaveKeyRegistry& Registry();
};

}  // namespace tankyard
