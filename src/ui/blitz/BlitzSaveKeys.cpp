/*
 * Turns the blitz record and the last start time into one save text and back, through the
 * functions Register hands to the registry. Reading only parses into a BlitzAttempt; applying then
 * copies it into UIBlitz, so a text that fails to parse throws before the game is changed.
 */
#include "ui/blitz/BlitzSaveKeys.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "numbers/QuotedValue.h"
#include "persistence/SaveKeyRegistry.h"
#include "persistence/SaveText.h"
#include "ui/blitz/UIBlitz.h"

namespace tankyard {

namespace {

struct BlitzAttempt {
    int taps = 0;
    Timestamp time;
};

// Any int reads as the record: the game clamps one out of reach, so an odd record loses neither
// the rest of the save nor the cooldown.
BlitzAttempt ReadBlitzAttempt(std::string_view text) {
    const std::vector<std::string_view> entries = SaveText::Split(text, ';');
    // "60" gives one entry and "60;1;2" three; both are refused, so a time is never missing or
    // guessed.
    if (entries.size() != 2) {
        throw std::invalid_argument("The blitz record " + QuotedValue(text) +
                                    " is not taps and a time separated by \";\".");
    }
    return {SaveText::ParseInt(entries[0]), SaveText::ParseTime(entries[1])};
}

// The start time decides, not the record: a game started without a win yet gives "0;" and the
// ticks.
std::string GetBlitzString(const UIBlitz& blitz) {
    const auto& time = blitz.PrevBlitzTime();
    if (!time) {
        return {};
    }
    std::string text = SaveText::IntText(blitz.PreviousAttemptTaps());
    text += ';';
    SaveText::AppendInt(text, time->Ticks());
    return text;
}

}  // namespace

void BlitzSaveKeys::Register(SaveKeyRegistry& keys) {
    keys.Add(OwnedSaveKey<UIBlitz, BlitzAttempt>{
            .name = std::string(BLITZ),
            .load = {13},
            .write = 3,
            .read = ReadBlitzAttempt,
            .apply =
                    [](UIBlitz& blitz, const BlitzAttempt& attempt) {
                        // The setter clamps, so a saved 20000 becomes 10000 and -5 becomes 0.
                        blitz.SetPreviousAttemptTaps(attempt.taps);
                        blitz.SetPrevBlitzTime(attempt.time);
                    },
            .build = [](const UIBlitz& blitz) -> std::optional<std::string> {
                return GetBlitzString(blitz);
            },
    });
}

}  // namespace tankyard
