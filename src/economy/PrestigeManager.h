#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "numbers/Decimal.h"

namespace tankyard::engine {
class World;
}

namespace tankyard {

// How many prestige resets the player has made. It is a component of the start-up scene's
// services object, so the count lives for the whole run, across loads of the game scene, and
// each world has its own.
class PrestigeManager final : public engine::Component {
public:
    // The manager of the world's start-up scene. Throws std::logic_error when the world has none,
    // which means the start-up scene was not loaded first.
    static PrestigeManager& Instance(const engine::World& world);

    // Raised by the prestige screen on each reset; saved as PRESTIGE_COUNT.
    std::uint8_t prestigeTimes = 0;

    // The multiplier of the prestige entry of its world's boost table.
    [[nodiscard]] Decimal GetCurrentPrestige() const;
};

}  // namespace tankyard
