#pragma once

#include <optional>

#include "numbers/Decimal.h"
#include "numbers/Duration.h"
#include "numbers/Timestamp.h"

namespace tankyard {

// One entry of the boost table. An entry without an expiration time never lapses; a lapsed
// entry stays in the table until it is replaced or removed and is only filtered out.
struct Boost {
    Decimal multiplier;
    // The boost's total length as the timer bar shows it; none for the prestige entry.
    std::optional<Duration> duration;
    std::optional<Timestamp> expirationTime;

    [[nodiscard]] bool IsInForce(Timestamp now) const {
        return !expirationTime.has_value() || *expirationTime > now;
    }
};

}  // namespace tankyard
