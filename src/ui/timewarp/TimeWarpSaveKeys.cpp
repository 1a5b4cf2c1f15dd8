#include "ui/timewarp/TimeWarpSaveKeys.h"

#include <string>

#include "persistence/SaveKeyRegistry.h"
#include "persistence/SaveText.h"
#include "ui/timewarp/UITimeWarp.h"

namespace tankyard {

// A time beyond the calendar is a damaged save; one that is merely far ahead, after the clock was
// set back, loads and is brought within two days of the clock by the window.
void TimeWarpSaveKeys::Register(SaveKeyRegistry& keys) {
    keys.Add(OwnedSaveKey<UITimeWarp, Timestamp>{
            .name = std::string(NEXT_FREE_WARP_TIME),
            .load = {11},
            .write = 15,
            .read = SaveText::ParseTime,
            .apply = [](UITimeWarp& warp,
                        Timestamp time) { warp.SetNextFreeWarpGiveawayTime(time); },
            .build =
                    [](const UITimeWarp& warp) {
                        return SaveText::IntText(warp.NextFreeWarpGiveawayTime().Ticks());
                    },
    });
}

}  // namespace tankyard
