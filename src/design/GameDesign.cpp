/*
 * Hands out const references into one static object that holds the vehicles and the offline and
 * clicker level tables. Whichever accessor is called first builds the whole object, vehicle part
 * tables included, so a malformed amount or part row throws out of that call. Its members
 * initialise in declaration order, and two of them read earlier ones: the vehicle list is drawn
 * from the owning array, and the type map from the list.
 */
#include "design/GameDesign.h"

#include <array>
#include <chrono>
#include <memory>

#include "design/ShermanGameDesign.h"
#include "design/StugIIIGameDesign.h"
#include "design/T34GameDesign.h"
#include "design/TigerGameDesign.h"

namespace tankyard {

namespace {

// The offline prices are given as decimals with fractions ("26064.2") and kept exactly.
BigNumber Price(const char* decimalText) {
    // Going through Decimal keeps the fraction: a double could not hold 26064.2 exactly.
    return BigNumber(Decimal::Parse(decimalText));
}

Duration HoursAndMinutes(int hours, int minutes) {
    return std::chrono::hours(hours) + std::chrono::minutes(minutes);
}

// All design data, built in one go so that every member sees the same, complete set.
struct DesignTables {
    // Sole owner of the designs; the raw pointers in vehicles and vehiclesByType point at these
    // heap objects. It must stay declared above both, since they are filled from it during
    // construction.
    std::array<std::unique_ptr<VehicleGameDesign>, 4> ownedVehicles{
            std::make_unique<TigerGameDesign>(), std::make_unique<T34GameDesign>(),
            std::make_unique<ShermanGameDesign>(), std::make_unique<StugIIIGameDesign>()};
    std::vector<const VehicleGameDesign*> vehicles = Views(ownedVehicles);

    // Each multiplier is about 1.1 times the one before, to four decimals, except that the last is
    // 0.8 where the rule would give 0.814. From 2000 on, each price is 1.9 times the previous one,
    // as in 2000, 3800, 7220, rounded to ten digits.
    std::vector<GameDesign::OfflineCashMultiplierLevel> offlineCashMultiplier{
            {Decimal::Parse("0.1"), Price("0")},
            {Decimal::Parse("0.11"), Price("2000")},
            {Decimal::Parse("0.121"), Price("3800")},
            {Decimal::Parse("0.1331"), Price("7220")},
            {Decimal::Parse("0.1464"), Price("13718")},
            {Decimal::Parse("0.1611"), Price("26064.2")},
            {Decimal::Parse("0.1772"), Price("49521.98")},
            {Decimal::Parse("0.1949"), Price("94091.762")},
            {Decimal::Parse("0.2144"), Price("178774.3478")},
            {Decimal::Parse("0.2358"), Price("339671.2608")},
            {Decimal::Parse("0.2594"), Price("645375.3956")},
            {Decimal::Parse("0.2853"), Price("1226213.252")},
            {Decimal::Parse("0.3138"), Price("2329805.178")},
            {Decimal::Parse("0.3452"), Price("4426629.838")},
            {Decimal::Parse("0.3797"), Price("8410596.692")},
            {Decimal::Parse("0.4177"), Price("15980133.72")},
            {Decimal::Parse("0.4595"), Price("30362254.06")},
            {Decimal::Parse("0.5054"), Price("57688282.71")},
            {Decimal::Parse("0.556"), Price("109607737.2")},
            {Decimal::Parse("0.6116"), Price("208254700.6")},
            {Decimal::Parse("0.6727"), Price("395683931.1")},
            {Decimal::Parse("0.74"), Price("751799469.2")},
            {Decimal::Parse("0.8"), Price("1428418991")},
    };

    // Same prices as offlineCashMultiplier, entry for entry. Times grow by a tenth per level from
    // 60 minutes, with the fraction of a minute dropped: 66, 72.6 and 79.86 give 1:06, 1:12 and
    // 1:19. The last is a round eight hours rather than 8:08.
    std::vector<GameDesign::OfflineTimeLevel> offlineTime{
            {HoursAndMinutes(1, 0), Price("0")},
            {HoursAndMinutes(1, 6), Price("2000")},
            {HoursAndMinutes(1, 12), Price("3800")},
            {HoursAndMinutes(1, 19), Price("7220")},
            {HoursAndMinutes(1, 27), Price("13718")},
            {HoursAndMinutes(1, 36), Price("26064.2")},
            {HoursAndMinutes(1, 46), Price("49521.98")},
            {HoursAndMinutes(1, 56), Price("94091.762")},
            {HoursAndMinutes(2, 8), Price("178774.3478")},
            {HoursAndMinutes(2, 21), Price("339671.2608")},
            {HoursAndMinutes(2, 35), Price("645375.3956")},
            {HoursAndMinutes(2, 51), Price("1226213.252")},
            {HoursAndMinutes(3, 8), Price("2329805.178")},
            {HoursAndMinutes(3, 27), Price("4426629.838")},
            {HoursAndMinutes(3, 47), Price("8410596.692")},
            {HoursAndMinutes(4, 10), Price("15980133.72")},
            {HoursAndMinutes(4, 35), Price("30362254.06")},
            {HoursAndMinutes(5, 3), Price("57688282.71")},
            {HoursAndMinutes(5, 33), Price("109607737.2")},
            {HoursAndMinutes(6, 6), Price("208254700.6")},
            {HoursAndMinutes(6, 43), Price("395683931.1")},
            {HoursAndMinutes(7, 24), Price("751799469.2")},
            {HoursAndMinutes(8, 0), Price("1428418991")},
    };

    // From the third entry on, sold and rewarded levels alternate: 4000 is followed by a zero
    // price, then 16000, so the sold price quadruples each time. Code that compares or adds up
    // prices has to treat zero separately.
    std::vector<GameDesign::ClickerLevel> clicker{
            {BigInteger(1000), BigInteger(200)},          {BigInteger(2000), BigInteger(400)},
            {BigInteger(4000), BigInteger(800)},          {BigInteger(0), BigInteger(2000)},
            {BigInteger(16000), BigInteger(4000)},        {BigInteger(0), BigInteger(10000)},
            {BigInteger(64000), BigInteger(20000)},       {BigInteger(0), BigInteger(50000)},
            {BigInteger(256000), BigInteger(100000)},     {BigInteger(0), BigInteger(250000)},
            {BigInteger(1024000), BigInteger(500000)},    {BigInteger(0), BigInteger(1250000)},
            {BigInteger(4096000), BigInteger(2500000)},   {BigInteger(0), BigInteger(6250000)},
            {BigInteger(16384000), BigInteger(12500000)}, {BigInteger(0), BigInteger(31250000)},
            {BigInteger(65536000), BigInteger(62500000)}, {BigInteger(0), BigInteger(156250000)},
    };

    std::map<VehicleType, const VehicleGameDesign*> vehiclesByType = ByType(vehicles);

    // The array size is part of the parameter type, so adding a vehicle means changing the 4 here
    // as well as in ownedVehicles.
    static std::vector<const VehicleGameDesign*> Views(
            const std::array<std::unique_ptr<VehicleGameDesign>, 4>& owned) {
        std::vector<const VehicleGameDesign*> views;
        for (const auto& vehicle : owned)
            views.push_back(vehicle.get());
        return views;
    }

    static std::map<VehicleType, const VehicleGameDesign*> ByType(
            const std::vector<const VehicleGameDesign*>& vehicles) {
        std::map<VehicleType, const VehicleGameDesign*> byType;
        // emplace keeps the first entry for a repeated type, so two designs reporting the same
        // VehicleType would leave the later one out of the map without an error.
        for (const VehicleGameDesign* vehicle : vehicles)
            byType.emplace(vehicle->VehicleType(), vehicle);
        return byType;
    }
};

const DesignTables& Tables() {
    // Initialised once even when threads race to the first call; the others wait. If the
    // construction throws, the next call tries again.
    static const DesignTables tables;
    return tables;
}

}  // namespace

const std::vector<const VehicleGameDesign*>& GameDesign::VEHICLES() {
    return Tables().vehicles;
}

const std::vector<GameDesign::OfflineCashMultiplierLevel>& GameDesign::OFFLINE_CASH_MULTIPLIER() {
    return Tables().offlineCashMultiplier;
}

const std::vector<GameDesign::OfflineTimeLevel>& GameDesign::OFFLINE_TIME() {
    return Tables().offlineTime;
}

const std::vector<GameDesign::ClickerLevel>& GameDesign::CLICKER() {
    return Tables().clicker;
}

const std::map<VehicleType, const VehicleGameDesign*>& GameDesign::VEHICLES_BY_TYPE() {
    return Tables().vehiclesByType;
}

}  // namespace tankyard
