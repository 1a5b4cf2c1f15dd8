/*
 * Registers the save key that ties the panel's last giveaway time to its text in the save:
 * ParseTime and the apply function bring it in, GetLastFreeBoostGiveawayString takes it out.
 */
#include "ui/boosts/BoostsSaveKeys.h"

#include <optional>
#include <string>

#include "persistence/SaveKeyRegistry.h"
#include "persistence/SaveText.h"
#include "ui/boosts/UIProductionBoost.h"

namespace tankyard {

namespace {

// Gives no text while no giveaway has been taken, which keeps "never" distinct from a time of 0
// ticks.
std::optional<std::string> GetLastFreeBoostGiveawayString(const UIProductionBoost& panel) {
    const auto& giveaway = panel.LastFreeBoostGiveawayTime();
    if (!giveaway) {
        return std::nullopt;
    }
    return SaveText::IntText(giveaway->Ticks());
}

}  // namespace

// Read in the boost step after the inventory counts.
void BoostsSaveKeys::Register(SaveKeyRegistry& keys) {
    keys.Add(OwnedSaveKey<UIProductionBoost, Timestamp>{
            .name = std::string(LAST_FREE_BOOST_GIVEAWAY_TIME),
            .load = {8, 3},
            .write = 18,
            .written = Written::WhenSet,
            .read = SaveText::ParseTime,
            .apply = [](UIProductionBoost& panel,
                        Timestamp time) { panel.SetLastFreeBoostGiveawayTime(time); },
            .build = GetLastFreeBoostGiveawayString,
    });
}

}  // namespace tankyard
