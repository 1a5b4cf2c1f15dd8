#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"
#include "numbers/Duration.h"
#include "numbers/Timestamp.h"

namespace tankyard {

// The text forms of saved values. Numbers are written in the invariant form (digits, a leading
// "-" only when negative, no group separators) whatever the device's language; times and
// durations as their tick counts; bools as "True" and "False".
//
// The readers accept blanks around a value and a leading "+", and throw FormatError for text
// that is no number of the kind and std::out_of_range for a number beyond the kind's range or
// outside the range a saved value of its kind can have. Their messages quote the text as
// QuotedValue does, so a damaged value of megabytes makes a short log line.
class SaveText {
public:
    SaveText() = delete;

    // Empty or made of blanks only: a value that the loader skips.
    [[nodiscard]] static bool IsBlank(std::string_view text);
    // Every piece between separators, empty pieces included: "1;;2" gives "1", "", "2".
    [[nodiscard]] static std::vector<std::string_view> Split(std::string_view text, char separator);

    [[nodiscard]] static int ParseInt(std::string_view text);
    [[nodiscard]] static std::int64_t ParseInt64(std::string_view text);
    [[nodiscard]] static unsigned ParseUnsigned(std::string_view text);
    [[nodiscard]] static std::uint8_t ParseByte(std::string_view text);
    // "True" or "False" in any letter case.
    [[nodiscard]] static bool ParseBool(std::string_view text);
    [[nodiscard]] static Decimal ParseDecimal(std::string_view text);
    // A UTC stamp of the tick count; std::out_of_range for ticks outside the calendar.
    [[nodiscard]] static Timestamp ParseTime(std::string_view text);
    [[nodiscard]] static Duration ParseDuration(std::string_view text);
    // An amount in the plain text form (BigNumber::Parse), or also in the display form with a
    // suffix ("1.5K", BigNumber's text constructor). Either is below MathUtils::DISPLAY_LIMIT in
    // magnitude: an amount the display cannot show is one no play reaches, and every frame that
    // shows or adds it would pay for its length.
    [[nodiscard]] static BigNumber ParseAmount(std::string_view text);
    [[nodiscard]] static BigNumber ParseSuffixedAmount(std::string_view text);
    // For values that scale a payout: a negative one would take cash instead of paying it.
    [[nodiscard]] static Decimal ParseNonNegativeDecimal(std::string_view text);
    [[nodiscard]] static Duration ParseNonNegativeDuration(std::string_view text);
    // An int of something the player holds a number of, which is never negative.
    [[nodiscard]] static int ParseCount(std::string_view text);
    // Ints separated by ","; the empty text is the empty list.
    [[nodiscard]] static std::vector<int> ParseIntList(std::string_view text);

    // Throws std::out_of_range "<quoted text> is out of range: <rule>." unless inRange: for a value
    // that reads but that no save can hold.
    static void CheckRange(bool inRange, std::string_view text, std::string_view rule);

    // Reads without throwing: false, and value untouched, for text the reader above rejects.
    template <typename T, typename Reader>
    static bool TryParse(std::string_view text, Reader reader, T& value) {
        try {
            value = reader(text);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    static void AppendInt(std::string& text, std::int64_t value);
    [[nodiscard]] static std::string IntText(std::int64_t value);
    [[nodiscard]] static std::string_view BoolText(bool value) { return value ? "True" : "False"; }
};

}  // namespace tankyard
