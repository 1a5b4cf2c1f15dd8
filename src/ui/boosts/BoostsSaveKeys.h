#pragma once

#include <string_view>

namespace tankyard {

class SaveKeyRegistry;

// The saved key of the boost panel: when the free boost was last given away, as the tick count
// of a UTC time, written once a giveaway has been taken. Without the panel in the scene the key
// is neither read nor written.
class BoostsSaveKeys {
public:
    static constexpr std::string_view LAST_FREE_BOOST_GIVEAWAY_TIME =
            "LAST_FREE_BOOST_GIVEAWAY_TIME";

    BoostsSaveKeys() = delete;

    static void Register(SaveKeyRegistry& keys);
};

}  // namespace tankyard
