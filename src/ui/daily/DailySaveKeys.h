#pragma once

#include <string_view>

namespace tankyard {

class SaveKeyRegistry;

// The saved key of the daily calendar: the day the next claim grants and the time of the last
// claim, as "3;638000000000000000", or the empty text before the calendar's clock has started.
// Written in every frame; without the calendar in the scene it is neither read nor written.
class DailySaveKeys {
public:
    static constexpr std::string_view DAILY_REWARD = "DAILY_REWARD";

    DailySaveKeys() = delete;

    static void Register(SaveKeyRegistry& keys);
};

}  // namespace tankyard
