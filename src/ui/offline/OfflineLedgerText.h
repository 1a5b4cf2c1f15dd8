#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "economy/OfflineLedger.h"
#include "numbers/Duration.h"
#include "numbers/Timestamp.h"

namespace tankyard {

// The lines the offline window unfolds from a payout's ledger: for each a row of the window, the
// caption it shows and the value, "Cut off by the limit" and "4h".
class OfflineLedgerText {
public:
    struct Line {
        std::string_view row;
        std::string caption;
        std::string value;

        bool operator==(const Line&) const = default;
    };

    static constexpr std::string_view TIME_AWAY = "TimeAway";
    static constexpr std::string_view TIME_LIMIT = "TimeLimit";
    static constexpr std::string_view CUT_OFF = "CutOff";
    static constexpr std::string_view BASE_PRODUCTION = "BaseProduction";
    static constexpr std::string_view PRODUCTION = "Production";
    static constexpr std::string_view OFFLINE_MULTIPLIER = "OfflineMultiplier";
    static constexpr std::string_view EARNINGS = "Earnings";
    static constexpr std::string_view CAP_FILLS = "CapFills";
    // Timed boosts take the rows Boost1, Boost2, ... in the ledger's order. The boost table
    // holds the prestige entry and at most four timed boosts.
    static constexpr std::size_t BOOST_ROWS = 4;

    OfflineLedgerText() = delete;

    // Every row the window has, in the order it shows them.
    static const std::vector<std::string>& ROW_NAMES();
    // "Boost1" to "Boost4", the rows of the timed boosts.
    static const std::vector<std::string>& BOOST_ROW_NAMES();

    // The lines of the ledger in row order; a boost row only for each boost the ledger has.
    static std::vector<Line> Lines(const OfflineLedger& ledger);

    // "1h 30m", or "0s" for no time at all.
    static std::string DurationText(Duration duration);
    // "2025-01-01 06:00 UTC".
    static std::string MomentText(Timestamp moment);
};

}  // namespace tankyard
