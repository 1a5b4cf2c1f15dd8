/*
 * Writes the boost table as one line of save text and reads it back. Entries are joined by ';' and
 * each holds id, multiplier, expiration ticks and duration ticks joined by ','. Reading splits the
 * text, parses each entry into raw numbers, builds the entry and then passes those numbers to the
 * range checks, which need the inventory to know which ids exist. The first malformed entry ends
 * the reading, and the entries before it are kept. Append and ParseFields must agree on the order
 * of the fields.
 */
#include "economy/BoostListText.h"

#include <algorithm>
#include <cstdint>

#include "persistence/SaveText.h"

namespace tankyard {

namespace {

// The result points into the caller's span and is valid only as long as its elements are; with
// duplicate ids the first one wins.
const InventoryBoost* FindInventoryBoost(std::span<const InventoryBoost> inventory, unsigned id) {
    const auto boost = std::find_if(inventory.begin(), inventory.end(),
                                    [id](const InventoryBoost& b) { return b.BoostId() == id; });
    return boost == inventory.end() ? nullptr : &*boost;
}

// One entry's numbers as they stood in the text, kept apart from Entry so that CheckRanges still
// sees a negative expiration, which an Entry would show as none.
struct Fields {
    unsigned id = 0;
    Decimal multiplier;
    std::int64_t expirationTicks = 0;
    // Empty when the text had no fourth field, which ReadEntry treats differently from a written
    // 0.
    std::optional<std::int64_t> durationTicks;
};

// None for an entry that is malformed.
std::optional<Fields> ParseFields(std::string_view text) {
    const std::vector<std::string_view> fields = SaveText::Split(text, ',');
    Fields parsed;
    // The count is tested first because the three parses index the fields directly. Fields after
    // the fourth are ignored.
    if (fields.size() < 3 || !SaveText::TryParse(fields[0], SaveText::ParseUnsigned, parsed.id) ||
        !SaveText::TryParse(fields[1], SaveText::ParseDecimal, parsed.multiplier) ||
        !SaveText::TryParse(fields[2], SaveText::ParseInt64, parsed.expirationTicks)) {
        return std::nullopt;
    }
    // The duration may be absent, but one that is present and does not parse makes the whole entry
    // malformed.
    if (fields.size() > 3) {
        std::int64_t durationTicks = 0;
        if (!SaveText::TryParse(fields[3], SaveText::ParseInt64, durationTicks)) {
            return std::nullopt;
        }
        parsed.durationTicks = durationTicks;
    }
    return parsed;
}

void CheckRanges(std::string_view text, const Fields& fields,
                 std::span<const InventoryBoost> inventory) {
    SaveText::CheckRange(fields.id == ProductionBoostController::PRESTIGE_BOOST_ID ||
                                 FindInventoryBoost(inventory, fields.id) != nullptr,
                         text, "there is no boost with that id");
    // The prestige boost lasts for ever: once one expired, the next load would put the start
    // value in its place and the prestige bonus would be gone without a word.
    SaveText::CheckRange(fields.id != ProductionBoostController::PRESTIGE_BOOST_ID ||
                                 fields.expirationTicks == 0,
                         text, "the prestige boost never expires");
    SaveText::CheckRange(fields.multiplier > Decimal(0), text, "a boost multiplier is above 0");
    SaveText::CheckRange(fields.expirationTicks >= 0, text,
                         "an expiration time is 0 for none, never negative");
    SaveText::CheckRange(fields.durationTicks.value_or(0) >= 0, text,
                         "a duration is never negative");
}

std::optional<BoostListText::Entry> ReadEntry(std::string_view text,
                                              std::span<const InventoryBoost> inventory) {
    const std::optional<Fields> fields = ParseFields(text);
    if (!fields) {
        return std::nullopt;
    }
    BoostListText::Entry entry{.id = fields->id, .multiplier = fields->multiplier};
    // 0 stands for no expiration, matching what Append writes. A negative value also leaves the
    // time empty here and is left to CheckRanges.
    if (fields->expirationTicks > 0) {
        entry.expirationTime = Timestamp::FromTicks(fields->expirationTicks, TimestampKind::Utc);
    }
    if (fields->durationTicks) {
        entry.duration = Duration(*fields->durationTicks);
    } else if (entry.expirationTime.has_value()) {
        // An entry with an expiration but no duration borrows the length from the inventory boost
        // of the same id. With no such boost there is nothing to borrow, so "7,2,500" counts as
        // malformed when 7 is unknown, while "7,2,500,100" goes on to the id check.
        const InventoryBoost* boost = FindInventoryBoost(inventory, entry.id);
        if (boost == nullptr) {
            return std::nullopt;
        }
        entry.duration = boost->BoostDuration();
    }
    CheckRanges(text, *fields, inventory);
    return entry;
}

}  // namespace

void BoostListText::Append(std::string& text, const ProductionBoostController::BoostTable& boosts) {
    // A flag of its own rather than a test for empty text, since the caller's string may already
    // hold something. An empty table adds nothing.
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
        // Four fields are written even when a time is absent, with 0 in its place, so the
        // positions stay fixed.
        SaveText::AppendInt(text,
                            boost.expirationTime.has_value() ? boost.expirationTime->Ticks() : 0);
        text += ',';
        SaveText::AppendInt(text, boost.duration.value_or(Duration::zero()).count());
    }
}

PartialRead<BoostListText::Entries> BoostListText::Read(std::string_view text,
                                                        std::span<const InventoryBoost> inventory) {
    PartialRead<Entries> result;
    for (const std::string_view entryText : SaveText::Split(text, ';')) {
        std::optional<Entry> entry = ReadEntry(entryText, inventory);
        if (!entry.has_value()) {
            // Entries are counted from 1: if two were read and the third is malformed, the outcome
            // names 3 and the value holds the first two.
            result.outcome = {ReadEnd::CutShort, result.value.size() + 1};
            return result;
        }
        result.value.push_back(*entry);
    }
    return result;
}

}  // namespace tankyard
