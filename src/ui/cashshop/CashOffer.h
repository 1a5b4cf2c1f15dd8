#pragma once

#include <string_view>

namespace tankyard {

// A cash offer of the crystal shop as the scene sets it: the cash in the text form of BigNumber
// ("250000" or "250K") and its price in crystals.
struct CashOffer {
    std::string_view amount;
    int cost = 0;
};

}  // namespace tankyard
