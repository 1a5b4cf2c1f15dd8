#pragma once

#include <array>
#include <string>
#include <string_view>

#include "design/VehicleType.h"

namespace tankyard {

// The keys of the save. Their names, and the text form of each value, never change meaning:
// saves written years ago must still load.
class SaveKeys {
public:
    SaveKeys() = delete;

    static constexpr std::string_view TIME = "TIME";
    static constexpr std::string_view MONEY = "MONEY";
    static constexpr std::string_view CRYSTALS = "CRYSTALS";
    static constexpr std::string_view CLICKER = "CLICKER";
    static constexpr std::string_view ACTIVE_BOOSTS = "ACTIVE_BOOSTS";
    static constexpr std::string_view OPEN_VEHICLES = "OPEN_VEHICLES";
    static constexpr std::string_view PRESTIGE_COUNT = "PRESTIGE_COUNT";
    static constexpr std::string_view OFFLINE_MAX_TIME = "OFFLINE_MAX_TIME";
    static constexpr std::string_view AVAILABLE_BOOSTS = "AVAILABLE_BOOSTS";
    static constexpr std::string_view OFFLINE_CASH_MULTIPLIER = "OFFLINE_CASH_MULTIPLIER";
    static constexpr std::string_view LAST_FREE_BOOST_ACTIVATION_TIME =
            "LAST_FREE_BOOST_ACTIVATION_TIME";

    // The keys of the feature screens.
    static constexpr std::string_view BLITZ = "BLITZ";
    static constexpr std::string_view SPINS = "SPINS";
    static constexpr std::string_view DAILY_REWARD = "DAILY_REWARD";
    static constexpr std::string_view TUTORIAL_STEP = "TUTORIAL_STEP";
    static constexpr std::string_view AUDIO_SETTINGS = "AUDIO_SETTINGS";
    static constexpr std::string_view NEXT_FREE_WARP_TIME = "NEXT_FREE_WARP_TIME";
    static constexpr std::string_view LAST_FREE_BOOST_GIVEAWAY_TIME =
            "LAST_FREE_BOOST_GIVEAWAY_TIME";

    // Followed by the vehicle type's name: BUILT_PARTS_TIGER, UPGRADES_T34.
    static constexpr std::string_view BUILT_PARTS_ = "BUILT_PARTS_";
    static constexpr std::string_view UPGRADES_ = "UPGRADES_";

    // The keys written in every frame, in the order SaveData writes them; the per-vehicle keys
    // follow them, and the two keys written only when their time is set come last.
    static constexpr std::array<std::string_view, 16> FRAME_KEYS = {
            TIME,
            MONEY,
            BLITZ,
            SPINS,
            CLICKER,
            CRYSTALS,
            DAILY_REWARD,
            ACTIVE_BOOSTS,
            TUTORIAL_STEP,
            OPEN_VEHICLES,
            PRESTIGE_COUNT,
            AUDIO_SETTINGS,
            OFFLINE_MAX_TIME,
            AVAILABLE_BOOSTS,
            NEXT_FREE_WARP_TIME,
            OFFLINE_CASH_MULTIPLIER,
    };
    static constexpr std::array<std::string_view, 2> WHEN_SET_KEYS = {
            LAST_FREE_BOOST_GIVEAWAY_TIME,
            LAST_FREE_BOOST_ACTIVATION_TIME,
    };

    [[nodiscard]] static std::string BuiltPartsKey(VehicleType type) {
        return std::string(BUILT_PARTS_) + std::string(VehicleTypeName(type));
    }
    [[nodiscard]] static std::string UpgradesKey(VehicleType type) {
        return std::string(UPGRADES_) + std::string(VehicleTypeName(type));
    }
};

}  // namespace tankyard
