#pragma once

#include <string_view>

namespace tankyard {

class SaveKeyRegistry;

// The saved key of the time-warp window: from when on the free warp can be taken, as the tick
// count of a UTC time, written in every frame. Without the window in the scene the key is neither
// read nor written.
class TimeWarpSaveKeys {
public:
    static constexpr std::string_view NEXT_FREE_WARP_TIME = "NEXT_FREE_WARP_TIME";

    TimeWarpSaveKeys() = delete;

    static void Register(SaveKeyRegistry& keys);
};

}  // namespace tankyard
