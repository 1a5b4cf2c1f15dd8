/*
 * Turns a payout's ledger into caption and value strings, each tagged with the name of the row it
 * belongs to. The same name lists serve the builder, which makes the rows from them, and Lines,
 * which addresses them, so both sides agree on names and order. Nothing here keeps state beyond
 * those two lists, each built on first use and constant afterwards.
 */
#include "ui/offline/OfflineLedgerText.h"

#include <chrono>
#include <cstdio>

#include "numbers/BigNumber.h"
#include "numbers/MathUtils.h"

namespace tankyard {

namespace {

std::string PerSecond(const BigNumber& production) {
    return "$" + MathUtils::PrefixBigNumber(production) + " / sec";
}

}  // namespace

const std::vector<std::string>& OfflineLedgerText::ROW_NAMES() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> rows = {std::string(TIME_AWAY), std::string(TIME_LIMIT),
                                         std::string(CUT_OFF), std::string(BASE_PRODUCTION),
                                         std::string(PRODUCTION)};
        // The boost names go between the production rows and the multiplier, the place where Lines
        // emits its boost lines; keep the two orders alike.
        rows.insert(rows.end(), BOOST_ROW_NAMES().begin(), BOOST_ROW_NAMES().end());
        rows.insert(rows.end(), {std::string(OFFLINE_MULTIPLIER), std::string(EARNINGS),
                                 std::string(CAP_FILLS)});
        return rows;
    }();
    return names;
}

const std::vector<std::string>& OfflineLedgerText::BOOST_ROW_NAMES() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> rows;
        for (std::size_t boost = 1; boost <= BOOST_ROWS; ++boost) {
            rows.push_back("Boost" + std::to_string(boost));
        }
        return rows;
    }();
    return names;
}

std::vector<OfflineLedgerText::Line> OfflineLedgerText::Lines(const OfflineLedger& ledger) {
    std::vector<Line> lines = {
            {TIME_AWAY, "Time away", DurationText(ledger.timeAway)},
            {TIME_LIMIT, "Paid time limit", DurationText(ledger.offlineMaxTime)},
            {CUT_OFF, "Cut off by the limit", DurationText(ledger.cutOffTime)},
            {BASE_PRODUCTION, "Production", PerSecond(ledger.baseProduction)},
            {PRODUCTION, "With prestige", PerSecond(ledger.production)},
    };
    // Boosts past the fourth have no row and are left out. With two boosts the result is 5 + 2 + 3
    // = 10 lines, and Boost3 and Boost4 get none.
    for (std::size_t index = 0; index < ledger.boosts.size() && index < BOOST_ROWS; ++index) {
        const OfflineLedger::BoostShare& boost = ledger.boosts[index];
        // Line::row is only a view, so it must point into the static list, which outlives the
        // returned lines; a name built here would dangle.
        lines.push_back({BOOST_ROW_NAMES()[index], "Boost x" + boost.multiplier.ToString(),
                         DurationText(boost.covered)});
    }
    lines.push_back({OFFLINE_MULTIPLIER, "Offline share",
                     "x" + ledger.offlineProductionModifier.ToString()});
    lines.push_back({EARNINGS, "Paid", "$" + MathUtils::PrefixBigNumber(ledger.earnings)});
    lines.push_back({CAP_FILLS, "Limit reached if you leave now", MomentText(ledger.capFillsAt)});
    return lines;
}

std::string OfflineLedgerText::DurationText(Duration duration) {
    const std::string text = MathUtils::FormatTime(duration, TimeUnitNames::Short);
    return text.empty() ? "0s" : text;
}

std::string OfflineLedgerText::MomentText(Timestamp moment) {
    using namespace std::chrono;
    // Rounding down, not to the nearest, keeps the time of day from going negative for moments
    // before 1970 and never shows a minute that has not begun: 06:00:59 reads 06:00.
    const sys_seconds time{floor<seconds>(moment.ToUnixTime())};
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02u %02d:%02d UTC", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()));
    return text;
}

}  // namespace tankyard
