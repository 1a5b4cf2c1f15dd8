#pragma once

#include "numbers/Duration.h"

#include <compare>
#include <cstdint>
#include <stdexcept>

namespace tankyard {

enum class TimestampKind : std::uint8_t { Utc, Local };

// A point in time as 100-nanosecond ticks since 0001-01-01 00:00:00, valid up to the end of the
// year 9999. Comparisons look at the ticks only and ignore the kind, so a UTC and a local stamp
// with the same ticks are equal. Leaving the valid range throws std::out_of_range rather than
// wrapping, so a damaged saved tick count fails where it is read.
class Timestamp {
public:
    static constexpr std::int64_t MIN_TICKS = 0;
    static constexpr std::int64_t MAX_TICKS = 3155378975999999999;
    // Ticks from 0001-01-01 to the Unix epoch 1970-01-01 00:00:00 UTC.
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621355968000000000;

    // The zero stamp, 0001-01-01 00:00:00 UTC.
    constexpr Timestamp() = default;

    static constexpr Timestamp FromTicks(std::int64_t ticks,
                                         TimestampKind kind = TimestampKind::Utc) {
        return Timestamp(CheckedTicks(ticks), kind);
    }

    static constexpr Timestamp FromUnixTime(Duration sinceUnixEpoch) {
        return Timestamp(UNIX_EPOCH_TICKS, TimestampKind::Utc) + sinceUnixEpoch;
    }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr TimestampKind Kind() const { return kind; }
    constexpr Duration ToUnixTime() const { return Duration(ticks - UNIX_EPOCH_TICKS); }

    friend constexpr bool operator==(Timestamp a, Timestamp b) { return a.ticks == b.ticks; }
    friend constexpr std::strong_ordering operator<=>(Timestamp a, Timestamp b) {
        return a.ticks <=> b.ticks;
    }

    friend constexpr Timestamp operator+(Timestamp t, Duration d) {
        return Timestamp(t.Shifted(d.count()), t.kind);
    }
    friend constexpr Timestamp operator+(Duration d, Timestamp t) { return t + d; }
    friend constexpr Timestamp operator-(Timestamp t, Duration d) {
        return Timestamp(t.Shifted(-d.count()), t.kind);
    }
    friend constexpr Duration operator-(Timestamp a, Timestamp b) {
        return Duration(a.ticks - b.ticks);
    }

    constexpr Timestamp& operator+=(Duration d) { return *this = *this + d; }
    constexpr Timestamp& operator-=(Duration d) { return *this = *this - d; }

private:
    constexpr Timestamp(std::int64_t ticks, TimestampKind kind) : ticks(ticks), kind(kind) {}

    static constexpr std::int64_t CheckedTicks(std::int64_t ticks) {
        if (ticks < MIN_TICKS || ticks > MAX_TICKS) {
            throw std::out_of_range("Timestamp ticks out of range.");
        }
        return ticks;
    }

    // Both operands stay within the valid range, so the sum only needs checking against it; the
    // offset is checked first so that adding it cannot overflow.
    constexpr std::int64_t Shifted(std::int64_t offset) const {
        if (offset > MAX_TICKS - ticks || offset < MIN_TICKS - ticks) {
            throw std::out_of_range("Timestamp ticks out of range.");
        }
        return ticks + offset;
    }

    std::int64_t ticks = 0;
    TimestampKind kind = TimestampKind::Utc;
};

}  // namespace tankyard
