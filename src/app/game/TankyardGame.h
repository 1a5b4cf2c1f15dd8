#pragma once

#include "app/GameDefinition.h"

namespace tankyard {

// The game the tankyard executable runs: its scenes with the services they need, and its saved
// keys for the save commands.
class TankyardGame {
public:
    static GameDefinition Definition();
};

}  // namespace tankyard
