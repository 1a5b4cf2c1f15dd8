#pragma once

#include <vector>

#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"
#include "numbers/Duration.h"
#include "numbers/Timestamp.h"

namespace tankyard {

// Every number of one offline payout as OfflineEarningsManager worked it out. The manager writes
// its log lines from it and the offline window unfolds it, so what the player reads and what the
// log says are the same numbers.
struct OfflineLedger {
    // What one timed boost added.
    struct BoostShare {
        unsigned id = 0;
        Decimal multiplier;
        // The part of the paid time the boost was in force.
        Duration covered{};
        // production × multiplier × the whole seconds of `covered`.
        BigNumber earnings;
    };

    // When the player left (LastTimeInGame) and when the payout was worked out.
    Timestamp leftAt;
    Timestamp now;
    // The whole time away, however long; zero when the clock stands earlier than leftAt.
    Duration timeAway{};
    // The longest paid absence, the part of the time away it pays and the part it cut off.
    Duration offlineMaxTime{};
    Duration paidTime{};
    Duration cutOffTime{};
    // Per second without any boost, then with the prestige multiplier.
    BigNumber baseProduction;
    BigNumber production;
    // The boosts that were in force for part of the paid time, in table order.
    std::vector<BoostShare> boosts;
    // The paid time minus the longest boost's, paid at the plain production.
    Duration unboostedTime{};
    BigNumber boostedEarnings;
    BigNumber unboostedEarnings;
    BigNumber summedEarnings;
    Decimal offlineProductionModifier;
    // summedEarnings × offlineProductionModifier: what the window pays.
    BigNumber earnings;
    // Were the player to leave now, more time away would pay nothing from this moment on.
    Timestamp capFillsAt;
};

}  // namespace tankyard
