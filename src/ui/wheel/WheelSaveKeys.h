#pragma once

#include <string_view>

namespace tankyard {

class SaveKeyRegistry;

// The saved key of the prize wheel: the free spins left, written in every frame. Without the
// wheel in the scene the key is neither read nor written.
class WheelSaveKeys {
public:
    static constexpr std::string_view SPINS = "SPINS";

    WheelSaveKeys() = delete;

    static void Register(SaveKeyRegistry& keys);
};

}  // namespace tankyard
