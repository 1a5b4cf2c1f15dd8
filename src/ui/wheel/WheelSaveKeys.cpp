#include "ui/wheel/WheelSaveKeys.h"

#include <string>

#include "persistence/SaveKeyRegistry.h"
#include "persistence/SaveText.h"
#include "ui/wheel/UIRoulette.h"

namespace tankyard {

// A negative count of spins is a damaged save, as it is for every count the player holds.
void WheelSaveKeys::Register(SaveKeyRegistry& keys) {
    keys.Add(OwnedSaveKey<UIRoulette, int>{
            .name = std::string(SPINS),
            .load = {14},
            .write = 4,
            .read = SaveText::ParseCount,
            .apply = [](UIRoulette& wheel, const int& spins) { wheel.SetFreeSpins(spins); },
            .build = [](const UIRoulette& wheel) { return SaveText::IntText(wheel.FreeSpins()); },
    });
}

}  // namespace tankyard
