#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "economy/InventoryBoost.h"
#include "economy/ProductionBoostController.h"
#include "numbers/Decimal.h"
#include "numbers/Duration.h"
#include "numbers/Timestamp.h"
#include "persistence/SaveKey.h"

namespace tankyard {

// The saved boost list: one entry per boost in force, joined with ";", each entry
// id "," multiplier "," expiration ticks (0 for none) "," duration ticks (0 for none).
class BoostListText {
public:
    struct Entry {
        unsigned id;
        Decimal multiplier;
        std::optional<Duration> duration = std::nullopt;
        std::optional<Timestamp> expirationTime = std::nullopt;
    };
    using Entries = std::vector<Entry>;

    BoostListText() = delete;

    static void Append(std::string& text, const ProductionBoostController::BoostTable& boosts);

    // The entries before the first malformed one, cut short at it: an entry is malformed when it
    // has fewer than three fields, a field that is not a number of its kind, or, in the older
    // three-field form with an expiration, an id that no inventory boost has (that form takes its
    // duration from the inventory boost). A well-formed entry that no save can hold throws
    // std::out_of_range: an id that is neither the prestige boost's nor an inventory boost's, a
    // multiplier of 0 or below, which would zero the production or take cash at every tick, a
    // negative expiration, which would make the boost permanent, a negative duration, or an
    // expiration beyond the calendar.
    [[nodiscard]] static PartialRead<Entries> Read(std::string_view text,
                                                   std::span<const InventoryBoost> inventory);
};

}  // namespace tankyard
