/*
 * Turns the text given for the clock into UTC ticks counted from 0001-01-01. ParseTicks picks the
 * reading: text of digits alone is a tick count, anything else goes to ParseIsoTime. That method
 * moves one Cursor over the text from date to time to zone, checks the ranges, and adds everything
 * up in seconds before scaling to ticks. Whatever cannot be read ends in Reject, whose
 * std::invalid_argument carries the text, the reason and the expected form.
 */
#include "app/ClockStart.h"

#include "engine/Clock.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace tankyard {
namespace {

constexpr std::int64_t TICKS_PER_SECOND = engine::Clock::TICKS_PER_SECOND;
constexpr std::int64_t SECONDS_PER_DAY = 86400;

// Reads the text left to right; every Take* consumes only what it matched.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text(text) {}

    bool AtEnd() const { return position == text.size(); }

    bool Take(char expected) {
        if (!AtEnd() && text[position] == expected) {
            ++position;
            return true;
        }
        return false;
    }

    std::optional<char> TakeAnyOf(std::string_view choices) {
        if (!AtEnd() && choices.find(text[position]) != std::string_view::npos) {
            return text[position++];
        }
        return std::nullopt;
    }

    // Exactly `count` digits.
    std::optional<int> TakeDigits(std::size_t count) {
        // The position never passes the end of the text, so this subtraction cannot wrap around.
        if (text.size() - position < count) {
            return std::nullopt;
        }
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = text[position + i];
            if (c < '0' || c > '9') {
                // The position has not moved yet, so a failed read leaves the cursor where it was.
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        position += count;
        return value;
    }

    // One to seven digits of a fraction of a second, as ticks; more digits than ticks can
    // hold are cut off.
    std::optional<std::int64_t> TakeFractionTicks() {
        std::int64_t ticks = 0;
        std::int64_t scale = TICKS_PER_SECOND;
        std::size_t digits = 0;
        while (!AtEnd() && text[position] >= '0' && text[position] <= '9') {
            // With ten million ticks to the second, "25" adds 2 * 1,000,000 and 5 * 100,000, which
            // is 2,500,000 ticks or a quarter of a second. Once the scale is down to 1, further
            // digits are consumed without being added, so they are not left over as unexpected
            // text.
            if (scale > 1) {
                scale /= 10;
                ticks += (text[position] - '0') * scale;
            }
            ++position;
            ++digits;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        return ticks;
    }

private:
    std::string_view text;
    std::size_t position = 0;
};

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t DaysSinceYearOne(int year, int month, int day) {
    static constexpr int DAYS_BEFORE_MONTH[] = {0,   31,  59,  90,  120, 151,
                                                181, 212, 243, 273, 304, 334};
    // Only completed years add leap days here. For 2025-03-01 the 2024 years before it give
    // 738,760 + 506 - 20 + 5 = 739,251 days, and the 59 days before March make it 739,310.
    const std::int64_t previousYears = year - 1;
    std::int64_t days =
            previousYears * 365 + previousYears / 4 - previousYears / 100 + previousYears / 400;
    days += DAYS_BEFORE_MONTH[month - 1] + day - 1;
    // The table counts February as 28 days, so dates from March on need the leap day of their own
    // year added.
    if (month > 2 && IsLeapYear(year)) {
        ++days;
    }
    return days;
}

// Being noreturn, it lets the callers use their optionals right after the check that calls it.
[[noreturn]] void Reject(std::string_view text, const std::string& why) {
    throw std::invalid_argument(
            "--clock \"" + std::string(text) + "\": " + why +
            " (expected a tick count or an ISO 8601 time such as 2025-03-01T08:30:00Z)");
}

std::int64_t ParseTickCount(std::string_view text) {
    std::int64_t ticks = 0;
    // The caller has made sure that the text is digits only, so running out of range is the one
    // way this can fail, as the message says.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size()) {
        Reject(text, "the tick count does not fit in 64 bits");
    }
    return ticks;
}

// The zone suffix as an offset east of UTC, in seconds.
std::int64_t ParseZoneOffset(Cursor& cursor, std::string_view text) {
    if (cursor.Take('Z') || cursor.Take('z')) {
        return 0;
    }
    const auto sign = cursor.TakeAnyOf("+-");
    if (!sign) {
        Reject(text, "unexpected text after the time");
    }
    const auto hours = cursor.TakeDigits(2);
    // The colon is optional: "+02:00" and "+0200" read the same, but "+02" alone is refused
    // because the minutes are required.
    cursor.Take(':');
    const auto minutes = cursor.TakeDigits(2);
    if (!hours || !minutes || *hours > 23 || *minutes > 59) {
        Reject(text, "the zone offset must be +hh:mm or -hh:mm");
    }
    const std::int64_t offset = *hours * 3600 + *minutes * 60;
    return *sign == '-' ? -offset : offset;
}

std::int64_t ParseIsoTime(std::string_view text) {
    Cursor cursor(text);
    const auto year = cursor.TakeDigits(4);
    const bool dashes = cursor.Take('-');
    const auto month = cursor.TakeDigits(2);
    const bool secondDash = cursor.Take('-');
    const auto day = cursor.TakeDigits(2);
    // A failed Take consumes nothing, so the five reads above can run on and be judged together
    // here.
    if (!year || !month || !day || !dashes || !secondDash) {
        Reject(text, "the date must be YYYY-MM-DD");
    }
    // The month is checked before DaysInMonth uses it as an array index; keep this order.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) {
        Reject(text, "no such date");
    }
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::int64_t fractionTicks = 0;
    std::int64_t zoneOffset = 0;
    // A date alone means midnight UTC. A zone is read only after a time, so "2025-03-01Z" is
    // rejected below.
    if (cursor.TakeAnyOf("Tt ")) {
        const auto h = cursor.TakeDigits(2);
        const bool colon = cursor.Take(':');
        const auto m = cursor.TakeDigits(2);
        if (!h || !colon || !m) {
            Reject(text, "the time must be hh:mm or hh:mm:ss");
        }
        hours = *h;
        minutes = *m;
        if (cursor.Take(':')) {
            const auto s = cursor.TakeDigits(2);
            if (!s) {
                Reject(text, "the seconds must be two digits");
            }
            seconds = *s;
            if (cursor.TakeAnyOf(".,")) {
                const auto fraction = cursor.TakeFractionTicks();
                if (!fraction) {
                    Reject(text, "a fraction of a second needs digits");
                }
                fractionTicks = *fraction;
            }
        }
        if (hours > 23 || minutes > 59 || seconds > 59) {
            Reject(text, "no such time of day");
        }
        if (!cursor.AtEnd()) {
            zoneOffset = ParseZoneOffset(cursor, text);
        }
    }
    if (!cursor.AtEnd()) {
        Reject(text, "unexpected text after the time");
    }
    const std::int64_t localSeconds = DaysSinceYearOne(*year, *month, *day) * SECONDS_PER_DAY +
                                      hours * 3600 + minutes * 60 + seconds;
    // Local time east of UTC is ahead of it, so the offset is subtracted: 08:30:15+02:00 becomes
    // 06:30:15.
    const std::int64_t utcSeconds = localSeconds - zoneOffset;
    // Only an eastern offset at the very start of the calendar gets here, such as
    // 0001-01-01T00:00+01:00, which gives -3600.
    if (utcSeconds < 0) {
        Reject(text, "the time lies before 0001-01-01 UTC");
    }
    return utcSeconds * TICKS_PER_SECOND + fractionTicks;
}

}  // namespace

std::int64_t ClockStart::ParseTicks(std::string_view text) {
    // Empty text would pass the digits test below and be reported as a tick count that is too
    // large.
    if (text.empty()) {
        Reject(text, "empty");
    }
    // "2025" or "20250301" therefore counts as ticks, not as a date; a date needs its dashes.
    if (text.find_first_not_of("0123456789") == std::string_view::npos) {
        return ParseTickCount(text);
    }
    return ParseIsoTime(text);
}

}  // namespace tankyard
