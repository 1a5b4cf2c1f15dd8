/*
 * Turns a table of boosts into one string of save text and back. Entries are joined by ';', and
 * the fields of each, id, multiplier, expiration ticks and duration ticks, by ','. Reading splits
 * the text and parses entry by entry, with the inventory at hand to supply a duration that the
 * text lacks.
 */
#include "persistence/BoostListText.h"

#include <algorithm>

#include "persistence/SaveText.h"

namespace tankyard {

namespace {

std::optional<BoostListText::Entry> ReadEntry(std::string_view text,
                                              std::span<const InventoryBoost> inventory) {
    const std::vector<std::string_view> fields = SaveText::Split(text, ',');
    // The duration may be absent, so three fields are enough; fields after the fourth are ignored.
    if (fields.size() < 3) {
        return std::nullopt;
    }
    BoostListText::Entry entry{};
    std::int64_t expirationTicks = 0;
    if (!SaveText::TryParse(fields[0], SaveText::ParseUnsigned, entry.id) ||
        !SaveText::TryParse(fields[1], SaveText::ParseDecimal, entry.multiplier) ||
        !SaveText::TryParse(fields[2], SaveText::ParseInt64, expirationTicks)) {
        return std::nullopt;
    }
    // Append writes 0 for a boost without an expiration; a negative count is read the same way.
    if (expirationTicks > 0) {
        entry.expirationTime = Timestamp::FromTicks(expirationTicks, TimestampKind::Utc);
    }
    if (fields.size() > 3) {
        std::int64_t durationTicks = 0;
        if (!SaveText::TryParse(fields[3], SaveText::ParseInt64, durationTicks)) {
            return std::nullopt;
        }
        entry.duration = Duration(durationTicks);
    } else if (entry.expirationTime.has_value()) {
        // An expiring entry without a duration takes that of the inventory boost with the same id;
        // an unknown id makes the entry unreadable.
        const auto boost =
                std::find_if(inventory.begin(), inventory.end(),
                             [&entry](const InventoryBoost& b) { return b.BoostId() == entry.id; });
        if (boost == inventory.end()) {
            return std::nullopt;
        }
        entry.duration = boost->BoostDuration();
    }
    return entry;
}

}  // namespace

void BoostListText::Append(std::string& text, const ProductionBoostController::BoostTable& boosts) {
    bool first = true;
    for (const auto& [id, boost] : boosts) {
        if (!first) {
            text += ';';
        }
        first = false;
        SaveText::AppendInt(text, id);
        text += ',';
        text += boost.multiplier.ToString();
        text += ',';
        SaveText::AppendInt(text,
                            boost.expirationTime.has_value() ? boost.expirationTime->Ticks() : 0);
        text += ',';
        // A boost with id 7, multiplier 1.5 and neither time set becomes "7,1.5,0,0".
        SaveText::AppendInt(text, boost.duration.value_or(Duration::zero()).count());
    }
}

BoostListText::ReadResult BoostListText::Read(std::string_view text,
                                              std::span<const InventoryBoost> inventory) {
    ReadResult result;
    for (const std::string_view entryText : SaveText::Split(text, ';')) {
        std::optional<Entry> entry = ReadEntry(entryText, inventory);
        // The first unreadable entry ends the reading; entries before it stay in the result.
        if (!entry.has_value()) {
            result.complete = false;
            return result;
        }
        result.entries.push_back(*entry);
    }
    return result;
}

}  // namespace tankyard
