#pragma once

#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"
#include "numbers/Duration.h"
#include "numbers/Timestamp.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tankyard {

enum class TimeUnitNames : bool { Short, Full };

class MathUtils {
public:
    // The scale for two fractional digits in displayed amounts.
    static constexpr Decimal PRECISION = Decimal(100);
    static constexpr std::size_t PREFIX_COUNT = 680;

    // The magnitude suffixes K, M, B, T, then AA, AB, ... ZZ; entry i stands for 1000^(i+1).
    static const std::array<std::string, PREFIX_COUNT>& PREFIXES();

    // The smallest amount that the display form cannot show with at most three digits in front of
    // the last suffix ("1000ZZ"): 1000^(PREFIX_COUNT + 1), which is 10^2043, far beyond any play.
    static const BigNumber& DISPLAY_LIMIT();

    // The display form of a non-negative amount: the amount over the suffix's factor, truncated to
    // at most two decimals, followed by the suffix ("1.23K", "0.99K" for 999, "965"). The suffix
    // is chosen from the base-1000 logarithm rounded to two decimals. A negative amount shows as
    // "-" followed by the display form of its magnitude.
    static std::string PrefixBigNumber(const BigNumber& number);

    // Reads the plain text form or the display form: "15M" is 15000000, "2AT" is 2 * 10^72.
    // Throws FormatError for unreadable text, as BigNumber::Parse does.
    static BigNumber DePrefixBigNumber(std::string_view number);

    // Whole hours (days count as 24 hours), minutes and seconds, zero parts left out:
    // "1h 30m 5s", or "1 hours 30 minutes 5 seconds" with full names. Fractions of a second are
    // dropped; a zero or negative duration gives "".
    static std::string FormatTime(Duration time, TimeUnitNames unitNames);

    // The shorter / longer, the earlier / later (by ticks, kind ignored); on a tie t2.
    static Duration MinTime(Duration t1, Duration t2) { return t1 < t2 ? t1 : t2; }
    static Duration MaxTime(Duration t1, Duration t2) { return t1 > t2 ? t1 : t2; }
    static Timestamp MinTime(Timestamp t1, Timestamp t2) { return t1 < t2 ? t1 : t2; }
    static Timestamp MaxTime(Timestamp t1, Timestamp t2) { return t1 > t2 ? t1 : t2; }
};

}  // namespace tankyard
