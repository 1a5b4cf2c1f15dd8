#include "ui/daily/DailySaveKeys.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "numbers/QuotedValue.h"
#include "persistence/SaveKeyRegistry.h"
#include "persistence/SaveText.h"
#include "ui/daily/UIDailyRewards.h"

namespace tankyard {

namespace {

struct DailyRewardState {
    int index = 0;
    Timestamp lastClaim;
};

// Any int reads as the day: one outside the calendar is brought back to its first day by the
// calendar, so an odd day loses neither the rest of the save nor the streak's clock.
DailyRewardState ReadDailyReward(std::string_view text) {
    const std::vector<std::string_view> entries = SaveText::Split(text, ';');
    if (entries.size() != 2) {
        throw std::invalid_argument("The daily reward " + QuotedValue(text) +
                                    " is not a day and a time separated by \";\".");
    }
    return {SaveText::ParseInt(entries[0]), SaveText::ParseTime(entries[1])};
}

std::string GetDailyRewardString(const UIDailyRewards& calendar) {
    const auto& lastClaim = calendar.LastDailyRewardGiveawayTime();
    if (!lastClaim) {
        return {};
    }
    std::string text = SaveText::IntText(calendar.GiveawayPrizeIndex());
    text += ';';
    SaveText::AppendInt(text, lastClaim->Ticks());
    return text;
}

}  // namespace

void DailySaveKeys::Register(SaveKeyRegistry& keys) {
    keys.Add(OwnedSaveKey<UIDailyRewards, DailyRewardState>{
            .name = std::string(DAILY_REWARD),
            .load = {12},
            .write = 7,
            .read = ReadDailyReward,
            .apply =
                    [](UIDailyRewards& calendar, const DailyRewardState& state) {
                        calendar.SetLastDailyRewardGiveawayTime(state.lastClaim);
                        calendar.SetGiveawayPrizeIndex(state.index);
                    },
            .build = [](const UIDailyRewards& calendar) -> std::optional<std::string> {
                return GetDailyRewardString(calendar);
            },
    });
}

}  // namespace tankyard
