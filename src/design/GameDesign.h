#pragma once

#include <map>
#include <vector>

#include "design/VehicleGameDesign.h"
#include "design/VehicleType.h"
#include "numbers/BigInteger.h"
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"
#include "numbers/Duration.h"

namespace tankyard {

// The game's static design data. Everything is built together on the first call of any member
// and lives, unchanged, until the program ends; the shops identify bought levels by the
// address of their entry, so entries are handed out by reference only.
class GameDesign {
public:
    struct OfflineCashMultiplierLevel {
        Decimal multiplier;
        BigNumber price;
    };

    struct OfflineTimeLevel {
        Duration maximumOfflineTime;
        BigNumber price;
    };

    struct ClickerLevel {
        // Zero means the level is granted for watching a rewarded video instead of sold for cash.
        BigInteger price;
        BigInteger clickerProduction;
    };

    GameDesign() = delete;

    // Tiger, T-34, Sherman, StuG III.
    static const std::vector<const VehicleGameDesign*>& VEHICLES();
    static const std::vector<OfflineCashMultiplierLevel>& OFFLINE_CASH_MULTIPLIER();
    static const std::vector<OfflineTimeLevel>& OFFLINE_TIME();
    static const std::vector<ClickerLevel>& CLICKER();
    // The four VEHICLES() by their type; COMING_SOON has no entry.
    static const std::map<VehicleType, const VehicleGameDesign*>& VEHICLES_BY_TYPE();
};

}  // namespace tankyard
