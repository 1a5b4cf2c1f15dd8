#pragma once

#include <string_view>

namespace tankyard {

class SaveKeyRegistry;

// The saved keys of the economy: cash and the clicker production, crystals, the boost table and
// inventory, the prestige count, the offline limits, and the time the game was left. The save
// needs every owner of them (OwnerRule::Required): without one nothing is read or written, and a
// frame in which the money component is gone, with the scene being torn down, writes nothing.
class EconomySaveKeys {
public:
    static constexpr std::string_view TIME = "TIME";
    static constexpr std::string_view MONEY = "MONEY";
    static constexpr std::string_view CRYSTALS = "CRYSTALS";
    static constexpr std::string_view CLICKER = "CLICKER";
    static constexpr std::string_view ACTIVE_BOOSTS = "ACTIVE_BOOSTS";
    static constexpr std::string_view PRESTIGE_COUNT = "PRESTIGE_COUNT";
    static constexpr std::string_view OFFLINE_MAX_TIME = "OFFLINE_MAX_TIME";
    static constexpr std::string_view AVAILABLE_BOOSTS = "AVAILABLE_BOOSTS";
    static constexpr std::string_view OFFLINE_CASH_MULTIPLIER = "OFFLINE_CASH_MULTIPLIER";
    static constexpr std::string_view LAST_FREE_BOOST_ACTIVATION_TIME =
            "LAST_FREE_BOOST_ACTIVATION_TIME";

    EconomySaveKeys() = delete;

    static void Register(SaveKeyRegistry& keys);
};

}  // namespace tankyard
