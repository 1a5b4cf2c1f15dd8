#pragma once

#include <cstdint>

#include "numbers/Decimal.h"

namespace tankyard {

// How many prestige resets the player has made. One instance lives for the process; tests start
// each case from a fresh one with Reset().
class PrestigeManager {
public:
    static PrestigeManager& Instance();
    static void Reset();

    // Raised by the prestige screen on each reset; saved as PRESTIGE_COUNT.
    std::uint8_t prestigeTimes = 0;

    // The multiplier of the prestige entry of the boost table.
    [[nodiscard]] Decimal GetCurrentPrestige() const;
};

}  // namespace tankyard
