#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/MemorySaveBackup.h"
#include "persistence/SaveWorld.h"

namespace tankyard::testing {

using Values = std::map<std::string, std::string, std::less<>>;

// A good save with every value away from its start value, written by one run of the game.
inline Values GoodSave() {
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    SaveWorld world(store, backup);
    world.PlayAWhile();
    return {store.FlushedValues().begin(), store.FlushedValues().end()};
}

// What a new game writes in its first frame.
inline Values NewSave() {
    engine::MemoryPreferenceStore store;
    MemorySaveBackup backup;
    SaveWorld world(store, backup);
    return {store.FlushedValues().begin(), store.FlushedValues().end()};
}

inline void Fill(engine::PreferenceStore& store, const Values& values) {
    for (const auto& [key, value] : values) {
        store.Set(key, value);
    }
    store.Flush();
}

// Every key of the game, in the order the loader reads them and in the order a frame writes
// them, screens not in this build included. These orders never change: a key's place in them is
// part of the save format.
inline const std::vector<std::string> LOAD_ORDER = {
        "CRYSTALS",
        "MONEY",
        "OFFLINE_CASH_MULTIPLIER",
        "OFFLINE_MAX_TIME",
        "TUTORIAL_STEP",
        "PRESTIGE_COUNT",
        "CLICKER",
        "OPEN_VEHICLES",
        "BUILT_PARTS_T34",
        "UPGRADES_T34",
        "BUILT_PARTS_SHERMAN",
        "UPGRADES_SHERMAN",
        "BUILT_PARTS_STUG3",
        "UPGRADES_STUG3",
        "BUILT_PARTS_TIGER",
        "UPGRADES_TIGER",
        "ACTIVE_BOOSTS",
        "AVAILABLE_BOOSTS",
        "LAST_FREE_BOOST_GIVEAWAY_TIME",
        "LAST_FREE_BOOST_ACTIVATION_TIME",
        "TIME",
        "AUDIO_SETTINGS",
        "NEXT_FREE_WARP_TIME",
        "DAILY_REWARD",
        "BLITZ",
        "SPINS",
};

inline const std::vector<std::string> WRITE_ORDER = {
        "TIME",
        "MONEY",
        "BLITZ",
        "SPINS",
        "CLICKER",
        "CRYSTALS",
        "DAILY_REWARD",
        "ACTIVE_BOOSTS",
        "TUTORIAL_STEP",
        "OPEN_VEHICLES",
        "PRESTIGE_COUNT",
        "AUDIO_SETTINGS",
        "OFFLINE_MAX_TIME",
        "AVAILABLE_BOOSTS",
        "NEXT_FREE_WARP_TIME",
        "OFFLINE_CASH_MULTIPLIER",
        "BUILT_PARTS_T34",
        "UPGRADES_T34",
        "BUILT_PARTS_SHERMAN",
        "UPGRADES_SHERMAN",
        "BUILT_PARTS_STUG3",
        "UPGRADES_STUG3",
        "BUILT_PARTS_TIGER",
        "UPGRADES_TIGER",
        "LAST_FREE_BOOST_GIVEAWAY_TIME",
        "LAST_FREE_BOOST_ACTIVATION_TIME",
};

// The keys of the screens that this build does not have yet; a screen that registers its key
// takes it off this list.
inline const std::vector<std::string> KEYS_OF_SCREENS_TO_COME = {};

// The order without the keys of the screens to come.
inline std::vector<std::string> InThisBuild(const std::vector<std::string>& order) {
    std::vector<std::string> keys;
    for (const std::string& key : order) {
        if (std::find(KEYS_OF_SCREENS_TO_COME.begin(), KEYS_OF_SCREENS_TO_COME.end(), key) ==
            KEYS_OF_SCREENS_TO_COME.end()) {
            keys.push_back(key);
        }
    }
    return keys;
}

struct Damage {
    const char* key;
    const char* value;
    // The first key, in load order, whose value is lost with the failure: the damaged key, or
    // the stage list read together with a damaged upgrade list.
    const char* firstLost;
};

// Values that do not read, and values that read but that no save can hold.
inline const Damage DAMAGES[] = {
        {"CRYSTALS", "lots", "CRYSTALS"},
        {"CRYSTALS", "-1", "CRYSTALS"},
        {"MONEY", "12a", "MONEY"},
        {"MONEY", "-0.01", "MONEY"},
        {"OFFLINE_CASH_MULTIPLIER", "0,5", "OFFLINE_CASH_MULTIPLIER"},
        {"OFFLINE_CASH_MULTIPLIER", "-0.1", "OFFLINE_CASH_MULTIPLIER"},
        {"OFFLINE_MAX_TIME", "2h", "OFFLINE_MAX_TIME"},
        {"OFFLINE_MAX_TIME", "-36000000000", "OFFLINE_MAX_TIME"},
        {"PRESTIGE_COUNT", "300", "PRESTIGE_COUNT"},
        {"PRESTIGE_COUNT", "-1", "PRESTIGE_COUNT"},
        {"CLICKER", "1.5Q", "CLICKER"},
        {"CLICKER", "1000ZZ", "CLICKER"},
        {"CLICKER", "99", "CLICKER"},
        {"CLICKER", "-100", "CLICKER"},
        {"OPEN_VEHICLES", "1;0", "OPEN_VEHICLES"},
        {"OPEN_VEHICLES", "1,4", "OPEN_VEHICLES"},
        {"OPEN_VEHICLES", "-1,1", "OPEN_VEHICLES"},
        {"BUILT_PARTS_T34", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "BUILT_PARTS_T34"},
        {"UPGRADES_T34", "", "BUILT_PARTS_T34"},
        {"BUILT_PARTS_TIGER", "x", "BUILT_PARTS_TIGER"},
        {"BUILT_PARTS_TIGER", "-5", "BUILT_PARTS_TIGER"},
        {"BUILT_PARTS_TIGER", "1001", "BUILT_PARTS_TIGER"},
        {"UPGRADES_TIGER", "5,two,0,0", "BUILT_PARTS_TIGER"},
        {"UPGRADES_TIGER", "6,2,0,0", "BUILT_PARTS_TIGER"},
        {"UPGRADES_TIGER", "5,-1,0,0", "BUILT_PARTS_TIGER"},
        {"ACTIVE_BOOSTS", "2,4,3155378976000000000,0", "ACTIVE_BOOSTS"},
        {"ACTIVE_BOOSTS", "0,-1.5,0,0", "ACTIVE_BOOSTS"},
        {"ACTIVE_BOOSTS", "0,1.5,0,0;2,0,637000000000000000,2400000000", "ACTIVE_BOOSTS"},
        {"ACTIVE_BOOSTS", "0,1.5,0,0;2,4,-1,0", "ACTIVE_BOOSTS"},
        {"ACTIVE_BOOSTS", "2,4,637000000000000000,-2400000000", "ACTIVE_BOOSTS"},
        {"ACTIVE_BOOSTS", "9,100,0,0", "ACTIVE_BOOSTS"},
        {"ACTIVE_BOOSTS", "0,1.5,637000000000000000,0", "ACTIVE_BOOSTS"},
        {"AVAILABLE_BOOSTS", "1:0;9:1", "AVAILABLE_BOOSTS"},
        {"AVAILABLE_BOOSTS", "1:0;2:-3", "AVAILABLE_BOOSTS"},
        {"LAST_FREE_BOOST_GIVEAWAY_TIME", "-1", "LAST_FREE_BOOST_GIVEAWAY_TIME"},
        {"LAST_FREE_BOOST_GIVEAWAY_TIME", "noon", "LAST_FREE_BOOST_GIVEAWAY_TIME"},
        {"LAST_FREE_BOOST_ACTIVATION_TIME", "-1", "LAST_FREE_BOOST_ACTIVATION_TIME"},
        {"TIME", "yesterday", "TIME"},
        {"AUDIO_SETTINGS", "maybe;True", "AUDIO_SETTINGS"},
        {"NEXT_FREE_WARP_TIME", "tomorrow", "NEXT_FREE_WARP_TIME"},
        {"NEXT_FREE_WARP_TIME", "3155378976000000000", "NEXT_FREE_WARP_TIME"},
        {"DAILY_REWARD", "3;x", "DAILY_REWARD"},
        {"DAILY_REWARD", "3", "DAILY_REWARD"},
        {"DAILY_REWARD", "3;-1", "DAILY_REWARD"},
        {"BLITZ", "abc;5", "BLITZ"},
        {"BLITZ", "60;3155378976000000000", "BLITZ"},
        {"SPINS", "-1", "SPINS"},
        {"SPINS", "two", "SPINS"},
};

}  // namespace tankyard::testing
