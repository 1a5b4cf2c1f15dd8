/*
 * Holds the game's design data against expectations that are written down separately: vehicles,
 * parts, stage and upgrade prices, requirements, and the offline and clicker levels. The part rows
 * keep their expected values as text; one test parses the amounts, turns the actual requirements
 * into the same notation and compares the two. Further tests derive values from growth rules or
 * check the structure directly, so a slip copied into both the design and the rows can still be
 * noticed. The design data is only read, so the tests do not depend on each other's order.
 */
#include "design/GameDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "design/ComingSoon.h"
#include "numbers/BigInteger.h"

namespace tankyard {
namespace {

using namespace std::chrono_literals;

// The lookup throws for a type that is not in the map, and COMING_SOON is such a type, so this is
// only for the four real vehicles.
const VehicleGameDesign& Vehicle(VehicleType type) {
    return *GameDesign::VEHICLES_BY_TYPE().at(type);
}

// Takes the id as the tables count it, from 1, so id 3 is the element at index 2. An id of 0 turns
// into a huge index, which the checked access rejects with an exception.
const VehiclePartGameDesign& Part(VehicleType type, int id) {
    return *Vehicle(type).Parts().at(static_cast<std::size_t>(id - 1));
}

// Adds up all stage prices of a part, up to 5000 of them. The result is compared for equality with
// totals of up to 22 digits, such as 6346859375000000000000, which no 64-bit integer can hold, so
// the addition has to stay in BigNumber. An empty list gives 0.
BigNumber Sum(const std::vector<BigNumber>& amounts) {
    BigNumber total(0);
    for (const BigNumber& amount : amounts)
        total = total + amount;
    return total;
}

TEST(GameDesignVehicles, ListedInOrderWithIdentityAndPrice) {
    struct Row {
        std::string_view name;
        VehicleType type;
        VehicleCategory category;
        BigNumber price;
    };
    // The order of the rows is part of the expectation, because they are compared with the vehicle
    // list position by position.
    const Row expected[] = {
            {"Tiger", VehicleType::TIGER, VehicleCategory::AXIS, BigNumber(0)},
            {"T-34", VehicleType::T34, VehicleCategory::ALLIES, BigNumber(15'000'000)},
            {"Sherman", VehicleType::SHERMAN, VehicleCategory::ALLIES,
             BigNumber(1'500'000'000'000)},
            {"StuG III", VehicleType::STUG3, VehicleCategory::AXIS, BigNumber(15'000'000'000'000)},
    };
    const auto& vehicles = GameDesign::VEHICLES();
    // Stops the test when the counts differ, since the loop uses the same index for both lists.
    ASSERT_EQ(vehicles.size(), std::size(expected));
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        EXPECT_EQ(vehicles[i]->Name(), expected[i].name);
        EXPECT_EQ(vehicles[i]->VehicleType(), expected[i].type) << expected[i].name;
        EXPECT_EQ(vehicles[i]->Category(), expected[i].category) << expected[i].name;
        EXPECT_EQ(vehicles[i]->Price(), expected[i].price) << expected[i].name;
        // The other tests count on 22 parts per vehicle, for example in their loops over the ids 1
        // to 22.
        EXPECT_EQ(vehicles[i]->Parts().size(), 22u) << expected[i].name;
        // Compares pointers: the map has to lead to the same object as the list, not to an equal
        // copy.
        EXPECT_EQ(GameDesign::VEHICLES_BY_TYPE().at(expected[i].type), vehicles[i]);
    }
    // Every listed vehicle was found in the map above, so a size of 4 also rules out further
    // entries.
    EXPECT_EQ(GameDesign::VEHICLES_BY_TYPE().size(), 4u);
    EXPECT_FALSE(GameDesign::VEHICLES_BY_TYPE().contains(VehicleType::COMING_SOON));
}

// The category comes from the constructor, while the price is zero and the part list is empty.
// Code that takes the first or last part of a vehicle therefore cannot be given this one.
TEST(GameDesignVehicles, ComingSoonIsAnEmptyPlaceholder) {
    const ComingSoon placeholder(VehicleCategory::ALLIES);
    EXPECT_EQ(placeholder.Name(), "Coming soon");
    EXPECT_EQ(placeholder.VehicleType(), VehicleType::COMING_SOON);
    EXPECT_EQ(placeholder.Category(), VehicleCategory::ALLIES);
    EXPECT_EQ(placeholder.Price(), BigNumber(0));
    EXPECT_TRUE(placeholder.Parts().empty());
}

// One row per part, copied from the design's part tables column by column (Id, Name, start,
// increment, stepIncrease, step, production, stagesCount, upgradeCosts, requirements), then the
// last and the total of the stage prices, which a separate program worked out from the same
// tables with the stage-price rule.
struct PartRow {
    VehicleType vehicle;
    // Position of the part within its vehicle, counted from 1.
    int id;
    const char* name;
    // Price of the first stage. The amounts are kept as text so that fractions such as 7.5 and
    // values beyond 64 bits reach the comparison exactly.
    const char* start;
    // Added to the price at each further stage, whether or not a step falls on it.
    const char* increment;
    // Added one time at each step and then kept in the price; the increment itself does not grow.
    const char* stepIncrease;
    // Distance between two steps, counted in stages. It may be a fraction such as 2.5. A 0 appears
    // together with a stepIncrease of 0 and means that the price rises by the increment alone.
    const char* step;
    const char* production;
    // Also the expected number of stage prices, and the stage count that the last part of the
    // vehicle asks of this one.
    int32_t stagesCount;
    // Five prices separated by commas, read by UpgradeAmounts.
    const char* upgradeCosts;
    // Has to match the output of TableNotation letter for letter, including the order of the
    // parts.
    const char* requirements;
    // Together with the total this covers the long stretch of stages after the first step, which
    // is not compared one by one.
    const char* lastPrice;
    const char* totalPrice;
};

using enum VehicleType;

// The comparison walks these rows, not the design's parts, so a new part needs a row of its own.
// The prices can be checked by hand. Tiger's Radiators have 3999 increments of 150 and 1332 steps
// of 1 after the start of 1000, which gives 602182 for the last stage. Tiger's Turret Base has no
// steps, so its total is the count times the mean of the first and last price: 2000 * (10 + 2009)
// / 2 = 2019000.
const PartRow PART_ROWS[] = {
        // Tiger
        {TIGER, 1, "Transmission", "2", "0", "1", "2.5", "1", 1000, "100, 500, 1500, 5000, 1.5e4",
         "none", "401", "201201"},
        {TIGER, 2, "Engine", "5", "0", "1", "2", "2", 1000, "500, 1500, 5000, 1.5e4, 5e4",
         "Transmission 100", "504", "254001"},
        {TIGER, 3, "Turret Base", "10", "1", "0", "0", "3", 2000, "1500, 5000, 1.5e4, 5e4, 1.5e5",
         "Transmission 200, Engine 100", "2009", "2019000"},
        {TIGER, 4, "Ventilation", "50", "7.5", "0", "0", "10", 2500, "5000, 1.5e4, 5e4, 1.5e5, 5e5",
         "Transmission 500, Engine 250, Turret Base 200", "18792.5", "23553125"},
        {TIGER, 5, "Suspension", "100", "15", "0", "0", "20", 2000, "1.5e4, 5e4, 1.5e5, 5e5, 1.5e6",
         "Engine 700, Turret Base 400, Ventilation 200", "30085", "30185000"},
        {TIGER, 6, "Driver's Unit", "250", "37.5", "0", "0", "50", 2500,
         "5e4, 1.5e5, 5e5, 1.5e6, 5e6", "Turret Base 1500, Ventilation 1000, Suspension 500",
         "93962.5", "117765625"},
        {TIGER, 7, "Cannon Breech", "500", "75", "1", "4", "75", 3000,
         "1.5e5, 5e5, 1.5e6, 5e6, 1.5e7", "Ventilation 1500, Suspension 500, Driver's Unit 500",
         "226174", "340010251"},
        {TIGER, 8, "Radiators", "1000", "150", "1", "3", "125", 4000, "5e5, 1.5e6, 5e6, 1.5e7, 5e7",
         "Suspension 1500, Driver's Unit 1000, Cannon Breech 500", "602182", "1206363334"},
        {TIGER, 9, "Shells", "2000", "300", "1", "2", "250", 3000, "1.5e6, 5e6, 1.5e7, 5e7, 1.5e8",
         "Driver's Unit 2000, Cannon Breech 1000, Radiators 1000", "903199", "1357797001"},
        {TIGER, 10, "Fuel Tanks", "5000", "751", "0", "0", "500", 2500,
         "5e6, 1.5e7, 5e7, 1.5e8, 5e8", "Cannon Breech 1000, Radiators 2000, Shells 500", "1881749",
         "2358436250"},
        {TIGER, 11, "Rear Plate", "10000", "1500", "100", "4", "1000", 4000,
         "1.5e7, 5e7, 1.5e8, 5e8, 1.5e9", "Radiators 3000, Shells 500, Fuel Tanks 500", "6108400",
         "12236700100"},
        {TIGER, 12, "Track Plates", "10000", "1500", "100", "3", "1000", 4000,
         "5e7, 1.5e8, 5e8, 1.5e9, 5e9", "Shells 1500, Fuel Tanks 1000, Rear Plate 500", "6141700",
         "12303333400"},
        {TIGER, 13, "Front Plates", "30000", "4500", "100", "2", "2500", 2000,
         "1.5e8, 5e8, 1.5e9, 5e9, 1.5e10", "Fuel Tanks 1000, Rear Plate 1000, Track Plates 500",
         "9125400", "9155300100"},
        {TIGER, 14, "Machine Guns", "50000", "7600", "0", "0", "4000", 5000,
         "5e8, 1.5e9, 5e9, 1.5e10, 5e10", "Rear Plate 2500, Track Plates 1000, Front Plates 500",
         "38042400", "95231000000"},
        {TIGER, 15, "Side Skirts", "100000", "15000", "1000", "3", "10000", 4000,
         "1.5e9, 5e9, 1.5e10, 5e10, 1.5e11",
         "Track Plates 2000, Front Plates 1500, Machine Guns 1000", "61417000", "123033334000"},
        {TIGER, 16, "Turret", "50000", "7510", "150", "4", "4000", 5000,
         "5e9, 1.5e10, 5e10, 1.5e11, 5e11",
         "Front Plates 1000, Machine Guns 1500, Side Skirts 1000", "37779840", "94574412650"},
        {TIGER, 17, "Bottom Hull", "100000", "15000", "150", "3", "10000", 4000,
         "1.5e10, 5e10, 1.5e11, 5e11, 1.5e12", "Machine Guns 3000, Side Skirts 1500, Turret 2000",
         "60284800", "120769500100"},
        {TIGER, 18, "Wheels", "200000", "30000", "150", "2", "20000", 3000,
         "5e10, 1.5e11, 5e11, 1.5e12, 5e12", "Side Skirts 1500, Turret 2500, Bottom Hull 1000",
         "90394850", "135892050150"},
        {TIGER, 19, "Exterior Attachments", "500000", "75150", "0", "0", "50000", 5000,
         "1.5e11, 5e11, 1.5e12, 5e12, 1.5e13", "Turret 3000, Bottom Hull 1500, Wheels 1000",
         "376174850", "941687125000"},
        {TIGER, 20, "Tracks", "1000000", "150000", "0", "0", "100000", 4000,
         "5e11, 1.5e12, 5e12, 1.5e13, 5e13",
         "Bottom Hull 2500, Wheels 1500, Exterior Attachments 1000", "600850000", "1203700000000"},
        {TIGER, 21, "Top Hull", "2000000", "300000", "0", "0", "200000", 2000,
         "1.5e12, 5e12, 1.5e13, 5e13, 1.5e14",
         "Wheels 2000, Exterior Attachments 2000, Tracks 1000", "601700000", "603700000000"},
        {TIGER, 22, "Main Gun", "4000000", "600000", "0", "0", "400000", 4000,
         "5e12, 1.5e13, 5e13, 1.5e14, 5e14",
         "parts 1-21, each at its stagesCount; text \"All max\"", "2403400000", "4814800000000"},
        // T-34
        {T34, 1, "Transmission", "500", "75", "0", "0", "50", 1000, "500, 1500, 5000, 1.5e4, 5e4",
         "none", "75425", "37962500"},
        {T34, 2, "Driver's Unit", "1000", "75", "0", "0", "75", 1000,
         "1500, 5000, 1.5e4, 5e4, 1.5e5", "Transmission 100", "75925", "38462500"},
        {T34, 3, "Suspension", "5000", "375", "0", "0", "125", 1500, "5000, 1.5e4, 5e4, 1.5e5, 5e5",
         "Transmission 300, Driver's Unit 100", "567125", "429093750"},
        {T34, 4, "Intake", "10000", "1125", "0", "0", "200", 2500, "1.5e4, 5e4, 1.5e5, 5e5, 1.5e6",
         "Transmission 500, Driver's Unit 250, Suspension 200", "2821375", "3539218750"},
        {T34, 5, "Cannon Breech", "25000", "2813", "0", "0", "525", 3500,
         "5e4, 1.5e5, 5e5, 1.5e6, 5e6", "Driver's Unit 700, Suspension 550, Intake 400", "9867687",
         "17312202250"},
        {T34, 6, "Exhaust", "50000", "5625", "100", "4", "1050", 4000,
         "1.5e5, 5e5, 1.5e6, 5e6, 1.5e7", "Suspension 1000, Intake 1000, Cannon Breech 500",
         "22644275", "45388450100"},
        {T34, 7, "Engine", "100000", "11250", "100", "3", "2075", 3000,
         "5e5, 1.5e6, 5e6, 1.5e7, 5e7", "Intake 1500, Cannon Breech 1000, Exhaust 500", "33938650",
         "51057875100"},
        {T34, 8, "Fuel Tanks", "250000", "28125", "100", "2", "5200", 4000,
         "1.5e6, 5e6, 1.5e7, 5e7, 1.5e8", "Cannon Breech 2000, Exhaust 1000, Engine 500",
         "112921775", "226343350100"},
        {T34, 9, "Shells", "500000", "56325", "0", "0", "10425", 2000,
         "5e6, 1.5e7, 5e7, 1.5e8, 5e8", "Exhaust 2000, Engine 1000, Fuel Tanks 1000", "113093675",
         "113593675000"},
        {T34, 10, "Machine Gun", "1000000", "112500", "150", "4", "20825", 5000,
         "1.5e7, 5e7, 1.5e8, 5e8, 1.5e9", "Engine 1000, Fuel Tanks 2000, Shells 500", "563574850",
         "1411436937650"},
        {T34, 11, "Radiators", "1000000", "112500", "150", "3", "20825", 4000,
         "5e7, 1.5e8, 5e8, 1.5e9, 5e9", "Fuel Tanks 3000, Shells 1000, Machine Gun 500",
         "451087300", "904174500100"},
        {T34, 12, "Dividers", "1000000", "112500", "150", "2", "20825", 5000,
         "1.5e8, 5e8, 1.5e9, 5e9, 1.5e10", "Shells 1500, Machine Gun 1000, Radiators 500",
         "563762350", "1411905500150"},
        {T34, 13, "Front Plate", "5000000", "563250", "0", "0", "104175", 3000,
         "5e8, 1.5e9, 5e9, 1.5e10, 5e10", "Machine Gun 2000, Radiators 1000, Dividers 500",
         "1694186750", "2548780125000"},
        {T34, 14, "Rear Plate", "10000000", "1125000", "0", "0", "208325", 3000,
         "1.5e9, 5e9, 1.5e10, 5e10, 1.5e11", "Radiators 2500, Dividers 1000, Front Plate 500",
         "3383875000", "5090812500000"},
        {T34, 15, "Turret", "5000000", "1687500", "300", "4", "312500", 4000,
         "5e9, 1.5e10, 5e10, 1.5e11, 5e11", "Dividers 2000, Front Plate 1000, Rear Plate 1000",
         "6753612200", "13517224100300"},
        {T34, 16, "Mud Guards", "10000000", "2812500", "300", "3", "520750", 5000,
         "1.5e10, 5e10, 1.5e11, 5e11, 1.5e12", "Front Plate 1000, Rear Plate 1500, Turret 1000",
         "14070187300", "35200467500300"},
        {T34, 17, "Bottom Hull", "20000000", "5625000", "300", "2", "1041500", 4000,
         "5e10, 1.5e11, 5e11, 1.5e12, 5e12", "Rear Plate 3000, Turret 1500, Mud Guards 2000",
         "22514974700", "45069948800300"},
        {T34, 18, "Wheels", "50000000", "11250000", "0", "0", "2083000", 3000,
         "1.5e11, 5e11, 1.5e12, 5e12, 1.5e13", "Turret 1500, Mud Guards 2500, Bottom Hull 1000",
         "33788750000", "50758125000000"},
        {T34, 19, "Exterior Attachments", "100000000", "22500000", "0", "0", "4166000", 5000,
         "5e11, 1.5e12, 5e12, 1.5e13, 5e13", "Mud Guards 3000, Bottom Hull 1500, Wheels 1000",
         "112577500000", "281693750000000"},
        {T34, 20, "Tracks", "200000000", "45000000", "0", "0", "8332000", 4000,
         "1.5e12, 5e12, 1.5e13, 5e13, 1.5e14",
         "Bottom Hull 2500, Wheels 1500, Exterior Attachments 1000", "180155000000",
         "360710000000000"},
        {T34, 21, "Top Hull", "500000000", "112500000", "0", "0", "20830000", 2000,
         "5e12, 1.5e13, 5e13, 1.5e14, 5e14", "Wheels 2000, Exterior Attachments 2000, Tracks 1000",
         "225387500000", "225887500000000"},
        {T34, 22, "Main Gun", "1000000000", "225000000", "0", "0", "41660000", 5000,
         "1.5e13, 5e13, 1.5e14, 5e14, 1.5e15",
         "parts 1-21, each at its stagesCount; text \"All max\"", "1125775000000",
         "2816937500000000"},
        // Sherman
        {SHERMAN, 1, "Transmission", "1000000", "11250", "0", "0", "1050", 1000,
         "5000, 1.5e4, 5e4, 1.5e5, 5e5", "none", "12238750", "6619375000"},
        {SHERMAN, 2, "Ventilation", "2000000", "11250", "0", "0", "1575", 1000,
         "1.5e4, 5e4, 1.5e5, 5e5, 1.5e6", "Transmission 100", "13238750", "7619375000"},
        {SHERMAN, 3, "Driver's Unit", "10000000", "56250", "0", "0", "2625", 1500,
         "5e4, 1.5e5, 5e5, 1.5e6, 5e6", "Transmission 300, Ventilation 100", "94318750",
         "78239062500"},
        {SHERMAN, 4, "Suspension", "20000000", "168750", "0", "0", "4200", 2500,
         "1.5e5, 5e5, 1.5e6, 5e6, 1.5e7", "Transmission 500, Ventilation 250, Driver's Unit 200",
         "441706250", "577132812500"},
        {SHERMAN, 5, "Cannon Breech", "50000000", "421875", "0", "0", "11025", 3500,
         "5e5, 1.5e6, 5e6, 1.5e7, 5e7", "Ventilation 700, Driver's Unit 550, Suspension 400",
         "1526140625", "2758246093750"},
        {SHERMAN, 6, "Radiator", "100000000", "843750", "200", "4", "22050", 4000,
         "1.5e6, 5e6, 1.5e7, 5e7, 1.5e8", "Driver's Unit 1000, Suspension 1000, Cannon Breech 500",
         "3474356050", "7148711900200"},
        {SHERMAN, 7, "Shells", "200000000", "1687500", "200", "3", "43575", 3000,
         "5e6, 1.5e7, 5e7, 1.5e8, 5e8", "Suspension 1500, Cannon Breech 1000, Radiator 500",
         "5261012300", "8191518250200"},
        {SHERMAN, 8, "Engine", "500000000", "4218750", "200", "2", "109200", 4000,
         "1.5e7, 5e7, 1.5e8, 5e8, 1.5e9", "Cannon Breech 2000, Radiator 1000, Shells 500",
         "17371181050", "35742361700200"},
        {SHERMAN, 9, "Turret Basket", "1000000000", "8448750", "0", "0", "218925", 2000,
         "5e7, 1.5e8, 5e8, 1.5e9, 5e9", "Radiator 2000, Shells 1000, Engine 1000", "17889051250",
         "18889051250000"},
        {SHERMAN, 10, "Fuel Tanks", "2000000000", "16875000", "300", "4", "437325", 5000,
         "1.5e8, 5e8, 1.5e9, 5e9, 1.5e10", "Shells 1000, Engine 2000, Turret Basket 500",
         "86358499700", "220896248875300"},
        {SHERMAN, 11, "Machine Guns", "2000000000", "16875000", "300", "3", "437325", 4000,
         "5e8, 1.5e9, 5e9, 1.5e10, 5e10", "Engine 3000, Turret Basket 1000, Fuel Tanks 500",
         "69483524600", "142967049000200"},
        {SHERMAN, 12, "Rear Plate", "2000000000", "16875000", "300", "2", "437325", 5000,
         "1.5e9, 5e9, 1.5e10, 5e10, 1.5e11",
         "Turret Basket 1500, Fuel Tanks 1000, Machine Guns 500", "86358874700", "220897186000300"},
        {SHERMAN, 13, "Skirts", "10000000000", "84487500", "0", "0", "2187675", 3000,
         "5e9, 1.5e10, 5e10, 1.5e11, 5e11", "Fuel Tanks 2000, Machine Guns 1000, Rear Plate 500",
         "263378012500", "410067018750000"},
        {SHERMAN, 14, "Front Plate", "20000000000", "168750000", "0", "0", "4374825", 3000,
         "1.5e10, 5e10, 1.5e11, 5e11, 1.5e12", "Machine Guns 2500, Rear Plate 1000, Skirts 500",
         "526081250000", "819121875000000"},
        {SHERMAN, 15, "Track Plates", "10000000000", "253125000", "400", "4", "6562500", 4000,
         "5e10, 1.5e11, 5e11, 1.5e12, 5e12", "Rear Plate 2000, Skirts 1000, Front Plate 1000",
         "1022247274600", "2064494548800400"},
        {SHERMAN, 16, "Bottom Hull", "20000000000", "421875000", "400", "3", "10935750", 5000,
         "1.5e11, 5e11, 1.5e12, 5e12, 1.5e13", "Skirts 1000, Front Plate 1500, Track Plates 1000",
         "2128953791400", "5372384477500400"},
        {SHERMAN, 17, "Turret", "40000000000", "843750000", "400", "2", "21871500", 4000,
         "5e11, 1.5e12, 5e12, 1.5e13, 5e13",
         "Front Plate 3000, Track Plates 1500, Bottom Hull 2000", "3414157049600",
         "6908314098400400"},
        {SHERMAN, 18, "Wheels", "100000000000", "1687500000", "0", "0", "43743000", 3000,
         "1.5e12, 5e12, 1.5e13, 5e13, 1.5e14", "Track Plates 1500, Bottom Hull 2500, Turret 1000",
         "5160812500000", "7891218750000000"},
        {SHERMAN, 19, "Exterior Attachments", "200000000000", "3375000000", "0", "0", "87486000",
         5000, "5e12, 1.5e13, 5e13, 1.5e14, 5e14", "Bottom Hull 3000, Turret 1500, Wheels 1000",
         "17071625000000", "43179062500000000"},
        {SHERMAN, 20, "Top Hull", "400000000000", "6750000000", "0", "0", "174972000", 4000,
         "1.5e13, 5e13, 1.5e14, 5e14, 1.5e15",
         "Turret 2500, Wheels 1500, Exterior Attachments 1000", "27393250000000",
         "55586500000000000"},
        {SHERMAN, 21, "Tracks", "1000000000000", "16875000000", "0", "0", "437430000", 2000,
         "5e13, 1.5e14, 5e14, 1.5e15, 5e16",
         "Wheels 2000, Exterior Attachments 2000, Top Hull 1000", "34733125000000",
         "35733125000000000"},
        {SHERMAN, 22, "Main Gun", "2000000000000", "33750000000", "0", "0", "874860000", 5000,
         "1.5e14, 5e14, 1.5e15, 5e15, 1.5e17",
         "parts 1-21, each at its stagesCount; text \"All max\"", "170716250000000",
         "431790625000000000"},
        // StuG III
        {STUG3, 1, "Cannon Breech", "2000000000", "168750000", "0", "0", "8671530", 1000,
         "5e4, 1.5e5, 5e5, 1.5e6, 5e6", "none", "170581250000", "86290625000000"},
        {STUG3, 2, "Fuel Tank", "4000000000", "168750000", "0", "0", "13007295", 1000,
         "1.5e5, 5e5, 1.5e6, 5e6, 1.5e7", "Cannon Breech 100", "172581250000", "88290625000000"},
        {STUG3, 3, "Driver's Unit", "20000000000", "843750000", "0", "0", "21678825", 1500,
         "5e5, 1.5e6, 5e6, 1.5e7, 5e7", "Cannon Breech 300, Fuel Tank 100", "1284781250000",
         "978585937500000"},
        {STUG3, 4, "Exhaust", "40000000000", "2531250000", "0", "0", "34686120", 2500,
         "1.5e6, 5e6, 1.5e7, 5e7, 1.5e8", "Cannon Breech 500, Fuel Tank 250, Driver's Unit 200",
         "6365593750000", "8006992187500000"},
        {STUG3, 5, "Transmission", "100000000000", "6328125000", "0", "0", "91051065", 3500,
         "5e6, 1.5e7, 5e7, 1.5e8, 5e8", "Fuel Tank 700, Driver's Unit 550, Exhaust 400",
         "22242109375000", "39098691406250000"},
        {STUG3, 6, "Engine", "200000000000", "12656250000", "200", "4", "182102130", 4000,
         "1.5e7, 5e7, 1.5e8, 5e8, 1.5e9", "Driver's Unit 1000, Exhaust 1000, Transmission 500",
         "50812343949800", "102024687899400200"},
        {STUG3, 7, "Radiator", "400000000000", "25312500000", "200", "3", "359868495", 3000,
         "5e7, 1.5e8, 5e8, 1.5e9, 5e9", "Exhaust 1500, Transmission 1000, Engine 500",
         "76312187699800", "115068281549500200"},
        {STUG3, 8, "Shells", "1000000000000", "63281250000", "200", "2", "901839120", 4000,
         "1.5e8, 5e8, 1.5e9, 5e9, 1.5e10", "Transmission 2000, Engine 1000, Radiator 500",
         "254061719149800", "510123438299200200"},
        {STUG3, 9, "Turret Basket", "2000000000000", "126731250000", "0", "0", "1808014005", 2000,
         "5e8, 1.5e9, 5e9, 1.5e10, 5e10", "Engine 2000, Radiator 1000, Shells 1000",
         "255335768750000", "257335768750000000"},
        {STUG3, 10, "Machine Gun", "4000000000000", "253125000000", "300", "4", "3611692245", 5000,
         "1.5e9, 5e9, 1.5e10, 5e10, 1.5e11", "Radiator 1000, Shells 2000, Turret Basket 500",
         "1269371875374700", "3183429688436375300"},
        {STUG3, 11, "Suspension", "4000000000000", "253125000000", "300", "3", "3611692245", 4000,
         "5e9, 1.5e10, 5e10, 1.5e11, 5e11", "Shells 3000, Turret Basket 1000, Machine Gun 500",
         "1016246875399600", "2040493750799000200"},
        {STUG3, 12, "Rear Plate", "4000000000000", "253125000000", "300", "2", "3611692245", 5000,
         "1.5e10, 5e10, 1.5e11, 5e11, 1.5e12",
         "Turret Basket 1500, Machine Gun 1000, Suspension 500", "1269371875749700",
         "3183429689373500300"},
        {STUG3, 13, "Front Plate", "20000000000000", "1267312500000", "0", "0", "18067132755", 3000,
         "5e10, 1.5e11, 5e11, 1.5e12, 5e12", "Machine Gun 2000, Suspension 1000, Rear Plate 500",
         "3820670187500000", "5761005281250000000"},
        {STUG3, 14, "Rollers", "40000000000000", "2531250000000", "0", "0", "36129929745", 3000,
         "1.5e11, 5e11, 1.5e12, 5e12, 1.5e13", "Suspension 2500, Rear Plate 1000, Front Plate 500",
         "7631218750000000", "11506828125000000000"},
        {STUG3, 15, "Fenders", "20000000000000", "3796875000000", "400", "4", "54197062500", 4000,
         "5e11, 1.5e12, 5e12, 1.5e13, 5e13", "Rear Plate 2000, Front Plate 1000, Rollers 1000",
         "15203703125399600", "30447406250798800400"},
        {STUG3, 16, "Bottom Hull", "40000000000000", "6328125000000", "400", "3", "90313984950",
         5000, "1.5e12, 5e12, 1.5e13, 5e13, 1.5e14", "Front Plate 1000, Rollers 1500, Fenders 1000",
         "31674296875666400", "79285742189165000400"},
        {STUG3, 17, "Casemate", "80000000000000", "12656250000000", "400", "2", "180627969900",
         4000, "5e12, 1.5e13, 5e13, 1.5e14, 5e14", "Rollers 3000, Fenders 1500, Bottom Hull 2000",
         "50692343750799600", "101544687501598400400"},
        {STUG3, 18, "Wheels", "200000000000000", "25312500000000", "0", "0", "361255939800", 3000,
         "1.5e13, 5e13, 1.5e14, 5e14, 1.5e15", "Fenders 1500, Bottom Hull 2500, Casemate 1000",
         "76112187500000000", "114468281250000000000"},
        {STUG3, 19, "Exterior Attachments", "400000000000000", "50625000000000", "0", "0",
         "722511879600", 5000, "5e13, 1.5e14, 5e14, 1.5e15, 5e16",
         "Bottom Hull 3000, Casemate 1500, Wheels 1000", "253474375000000000",
         "634685937500000000000"},
        {STUG3, 20, "Top Hull", "800000000000000", "101250000000000", "0", "0", "1445023759200",
         4000, "1.5e14, 5e14, 1.5e15, 5e15, 1.5e17",
         "Casemate 2500, Wheels 1500, Exterior Attachments 1000", "405698750000000000",
         "812997500000000000000"},
        {STUG3, 21, "Tracks", "2000000000000000", "253125000000000", "0", "0", "3612559398000",
         2000, "5e14, 1.5e15, 5e15, 1.5e16, 5e17",
         "Wheels 2000, Exterior Attachments 2000, Top Hull 1000", "507996875000000000",
         "509996875000000000000"},
        {STUG3, 22, "Main Gun", "4000000000000000", "506250000000000", "0", "0", "7225118796000",
         5000, "1.5e15, 5e15, 1.5e16, 5e16, 1.5e18",
         "parts 1-21, each at its stagesCount; text \"Allmax\"", "2534743750000000000",
         "6346859375000000000000"},
};

// Parses the text as a decimal without going through a double, so that a production or a price
// with a fraction is compared exactly.
BigNumber Amount(const char* text) {
    return BigNumber(Decimal::Parse(text));
}

// "100, 500, 1.5e4": every upgrade price is a whole number below 2^63 that a double holds
// exactly, so the tables' scientific notation reads back without loss.
std::vector<BigNumber> UpgradeAmounts(const char* list) {
    std::vector<BigNumber> amounts;
    std::istringstream entries(list);
    // Splits at the commas. The blank that stays in front of an entry does no harm, because
    // std::stod skips leading white space. The largest price in the rows is 1.5e18, which still
    // fits into int64_t. An empty list gives no amounts, and an entry without a number makes
    // std::stod throw.
    for (std::string entry; std::getline(entries, entry, ',');)
        amounts.emplace_back(static_cast<int64_t>(std::stod(entry)));
    return amounts;
}

// The requirement map in the tables' notation: "none", "Transmission 200, Engine 100", or for a
// part that needs every part before it complete, "parts 1-21, each at its stagesCount". A part
// that is not an earlier part of the same vehicle shows as "(not earlier) Name". An explicit
// requirement text follows as `; text "All max"`.
std::string TableNotation(const VehicleGameDesign& vehicle, std::size_t index) {
    const VehiclePartGameDesign& part = *vehicle.Parts()[index];
    // Only a missing requirement list reads as "none". A list that is present but empty would give
    // a different text for the first part, so the comparison tells the two apart.
    if (!part.Requirements)
        return "none";
    // Marks the end of the earlier parts. The search below stops here and so finds neither the
    // part itself nor a later one.
    const auto earlier = vehicle.Parts().begin() + static_cast<std::ptrdiff_t>(index);
    // Starts out true only if there are as many requirements as earlier parts; the loop then also
    // needs each of them to be the matching part at its full count. The second part of the T-34
    // has one requirement and one earlier part, but asks for 100 stages of 1000, so it stays an
    // ordinary list. If the counts differ, the && stops before Parts()[i], which keeps the index
    // within the list.
    bool everyEarlierPartComplete = part.Requirements->size() == index;
    std::string notation;
    for (std::size_t i = 0; i < part.Requirements->size(); ++i) {
        const auto& [required, stages] = (*part.Requirements)[i];
        everyEarlierPartComplete = everyEarlierPartComplete && required == vehicle.Parts()[i] &&
                                   stages == required->StagesCount;
        if (!notation.empty())
            notation += ", ";
        // Marks a wrong requirement in the text itself. No row contains this mark, so the
        // comparison fails and its message names the part concerned.
        if (std::find(vehicle.Parts().begin(), earlier, required) == earlier)
            notation += "(not earlier) ";
        notation += required->Name + " " + std::to_string(stages);
    }
    // Replaces the list built so far. For the last of 22 parts the index is 21, which gives "parts
    // 1-21".
    if (everyEarlierPartComplete)
        notation = "parts 1-" + std::to_string(index) + ", each at its stagesCount";
    // The text is shown only where it differs from the one composed from the requirements. A row
    // without a text suffix therefore also states that the part uses the composed wording.
    if (part.RequirementsText != part.ComposeRequirementsText())
        notation += "; text \"" + part.RequirementsText + "\"";
    return notation;
}

// The first step of the stage-price rule lands at index floor(step) + 1 and adds stepIncrease
// once on top of the increment; before it, prices rise by the increment alone.
void ExpectFirstStagePrices(const VehiclePartGameDesign& part, const PartRow& row) {
    // A step of 2.5 gives index 3, and so does a step of 2; a step of 0 gives index 1. Tiger's
    // Transmission starts at 2 with no increment, so its first four prices are 2, 2, 2 and 3.
    const auto firstStep = static_cast<std::size_t>(std::floor(std::stod(row.step))) + 1;
    // Guards the indexing below. A failed ASSERT leaves only this helper, and the calling test
    // goes on with the rest of the row.
    ASSERT_GT(part.BuildCosts.size(), firstStep);
    EXPECT_EQ(part.BuildCosts[0], Amount(row.start));
    // With a step of 0 the first rise is already the one checked below, so there is no plain rise
    // before it to look at.
    if (firstStep > 1) {
        EXPECT_EQ(part.BuildCosts[1] - part.BuildCosts[0], Amount(row.increment));
    }
    // For parts without steps the stepIncrease is 0, and this becomes the check of the plain
    // increment between the first two stages.
    EXPECT_EQ(part.BuildCosts[firstStep] - part.BuildCosts[firstStep - 1],
              Amount(row.increment) + Amount(row.stepIncrease));
}

// Compares each row with the part it names. Storing thousands of stage prices is avoided by
// checking the count, the first prices up to the first step, the last price and the total. A
// single wrong price in between changes the total.
TEST(GameDesignParts, MatchTheDesignTables) {
    for (const PartRow& row : PART_ROWS) {
        // Names the vehicle and the part in each failure below, as the rows share the same checks.
        SCOPED_TRACE(std::string(VehicleTypeName(row.vehicle)) + " part " + std::to_string(row.id));
        const auto index = static_cast<std::size_t>(row.id - 1);
        const VehiclePartGameDesign& part = Part(row.vehicle, row.id);
        EXPECT_EQ(part.Name, row.name);
        EXPECT_EQ(part.StagesCount, row.stagesCount);
        EXPECT_EQ(part.Production, Amount(row.production));
        // Has to hold before the prices are used, because back() on an empty list is undefined.
        ASSERT_EQ(part.BuildCosts.size(), static_cast<std::size_t>(row.stagesCount));
        ExpectFirstStagePrices(part, row);
        EXPECT_EQ(part.BuildCosts.back(), Amount(row.lastPrice));
        EXPECT_EQ(Sum(part.BuildCosts), Amount(row.totalPrice));
        // Compares whole lists, so a missing or additional upgrade level fails as well.
        EXPECT_EQ(part.UpgradeCosts, UpgradeAmounts(row.upgradeCosts));
        EXPECT_EQ(TableNotation(Vehicle(row.vehicle), index), row.requirements);
    }
}

// Works on the design alone, without the rows. As a part can only ask for parts before it, the
// requirements cannot form a circle.
TEST(GameDesignParts, RequirementsNameEarlierPartsOfTheSameVehicle) {
    for (const VehicleGameDesign* vehicle : GameDesign::VEHICLES()) {
        SCOPED_TRACE(std::string(vehicle->Name()));
        const auto& parts = vehicle->Parts();
        // The first part has to be free of requirements, as there is nothing before it that could
        // be built first.
        EXPECT_FALSE(parts.front()->Requirements.has_value());
        for (std::size_t i = 1; i < parts.size(); ++i) {
            ASSERT_TRUE(parts[i]->Requirements.has_value()) << parts[i]->Name;
            for (const auto& [required, stages] : *parts[i]->Requirements) {
                // A part of another vehicle is not found, and its position is then the size of the
                // list, which fails the check below just as the part itself or a later one does.
                const auto position = std::find(parts.begin(), parts.end(), required);
                EXPECT_LT(position - parts.begin(), static_cast<std::ptrdiff_t>(i))
                        << parts[i]->Name;
                // Asking for more stages than a part has would be a requirement that can never be
                // met.
                EXPECT_LE(stages, required->StagesCount) << parts[i]->Name;
            }
        }
    }
}

TEST(GameDesignParts, LastPartNeedsEveryEarlierPartCompleted) {
    struct Case {
        VehicleType vehicle;
        const char* text;
    };
    // The texts are compared exactly, and the one of the StuG III has no space. The same strings
    // appear at the end of the requirements in PART_ROWS, so a changed text has to be changed in
    // both places.
    const Case cases[] = {{VehicleType::TIGER, "All max"},
                          {VehicleType::T34, "All max"},
                          {VehicleType::SHERMAN, "All max"},
                          {VehicleType::STUG3, "Allmax"}};
    for (const Case& c : cases) {
        const auto& parts = Vehicle(c.vehicle).Parts();
        const VehiclePartGameDesign& mainGun = *parts.back();
        EXPECT_EQ(mainGun.Name, "Main Gun");
        EXPECT_EQ(mainGun.RequirementsText, c.text);
        ASSERT_EQ(mainGun.Requirements->size(), parts.size() - 1);
        // Covers the parts 1 to 21 and leaves out the Main Gun itself. The order counts:
        // requirement i must be part i at its full number of stages, which is also what
        // TableNotation needs in order to shorten the list.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            EXPECT_EQ((*mainGun.Requirements)[i].first, parts[i]);
            EXPECT_EQ((*mainGun.Requirements)[i].second, parts[i]->StagesCount);
        }
    }
}

// Upgrade prices walk the series 100, 500, 1500, 5000, 15000, ...; each vehicle starts its part n
// at its own offset into it, and the most expensive parts end at ten times the series.
BigNumber UpgradeSeriesTerm(int term) {
    // The first term does not fit the pattern of the even ones, which would give 10 * 15 = 150
    // here.
    if (term == 0)
        return BigNumber(100);
    BigInteger power;
    if (term % 2 == 1) {
        // Odd terms are 5 times a power of ten: term 1 is 5 * 10^2 = 500 and term 3 is 5 * 10^3 =
        // 5000.
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>((term + 3) / 2));
        // The product of GMP's C++ numbers is an expression object, so it is turned into a
        // BigInteger before it becomes a BigNumber.
        return BigNumber(BigInteger(power * 5));
    }
    // Even terms are 15 times a power of ten: term 2 is 15 * 10^2 = 1500 and term 4 is 15 * 10^3 =
    // 15000.
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(term / 2 + 1));
    return BigNumber(BigInteger(power * 15));
}

TEST(GameDesignParts, UpgradePricesFollowTheSeries) {
    struct Case {
        VehicleType vehicle;
        // Added to the part's id to get the term of its first upgrade. Tiger's part 1 starts at
        // term 1 - 1 = 0, which is 100, and the StuG III's part 1 at term 1 + 4 = 5, which is
        // 50000.
        int offset;
        // From this id on the fifth price is ten times the series. The ids end at 22, so 23 means
        // that no part of the vehicle is concerned.
        int firstPartWithTenfoldTop;
    };
    const Case cases[] = {{VehicleType::TIGER, -1, 23},
                          {VehicleType::T34, 0, 23},
                          {VehicleType::SHERMAN, 2, 21},
                          {VehicleType::STUG3, 4, 19}};
    for (const Case& c : cases) {
        for (int id = 1; id <= 22; ++id) {
            const auto& costs = Part(c.vehicle, id).UpgradeCosts;
            ASSERT_EQ(costs.size(), 5u);
            for (int level = 0; level < 5; ++level) {
                BigNumber expected = UpgradeSeriesTerm(id + c.offset + level);
                // Only the top level is raised. For part 22 of the StuG III it is term 22 + 4 + 4
                // = 30, which is 1.5e17, and ten times that is the 1.5e18 in its row.
                if (level == 4 && id >= c.firstPartWithTenfoldTop)
                    expected = expected * 10;
                EXPECT_EQ(costs[static_cast<std::size_t>(level)], expected)
                        << VehicleTypeName(c.vehicle) << " part " << id << " level " << level;
            }
        }
    }
}

TEST(GameDesignParts, DocumentedExamples) {
    // The composed wording puts the stage count before the name and separates the parts with
    // slashes, unlike the notation of the rows.
    EXPECT_EQ(Part(VehicleType::TIGER, 3).RequirementsText, "200 Transmission / 100 Engine");
    EXPECT_EQ(Part(VehicleType::TIGER, 4).RequirementsText,
              "500 Transmission / 250 Engine / 200 Turret Base");
    EXPECT_EQ(Part(VehicleType::T34, 5).RequirementsText,
              "700 Driver's Unit / 550 Suspension / 400 Intake");
    // Index 2499 is the last of 2500 stages: 50 + 2499 * 7.5 = 18792.5. It shows that half units
    // are kept and not rounded away.
    EXPECT_EQ(Part(VehicleType::TIGER, 4).BuildCosts[2499], BigNumber(Decimal::Parse("18792.5")));
    // The last of the five prices is the raised one, 5e16 where the series has 5e15. The extra
    // parentheses around the vector keep the macro from splitting the list at its commas.
    EXPECT_EQ(Part(VehicleType::SHERMAN, 21).UpgradeCosts,
              (std::vector<BigNumber>{BigNumber(50'000'000'000'000), BigNumber(150'000'000'000'000),
                                      BigNumber(500'000'000'000'000),
                                      BigNumber(1'500'000'000'000'000),
                                      BigNumber(50'000'000'000'000'000)}));
}

// The offline levels grow by 10 % a level from the starting values (multiplier rounded to four
// places, minutes rounded down) up to a cap at the last level; the price grows by 1.9 a level.
TEST(GameDesignOfflineLevels, FollowTheirGrowthRules) {
    const auto& multipliers = GameDesign::OFFLINE_CASH_MULTIPLIER();
    const auto& times = GameDesign::OFFLINE_TIME();
    ASSERT_EQ(multipliers.size(), 23u);
    ASSERT_EQ(times.size(), 23u);
    // The factor 1.1^level is kept as the fraction growth / scale, 11^level over 10^level, so no
    // rounding error builds up from level to level.
    BigInteger growth = 1;
    BigInteger scale = 1;
    // Stops before index 22, the last level, whose capped values do not follow the growth and are
    // checked after the loop.
    for (std::size_t level = 0; level < 22; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Rounds 1000 * growth / scale to the nearest whole number; adding scale before dividing
        // by twice the scale does the rounding. At level 5 the exact value is 1610.51, which
        // becomes 1611, a multiplier of 0.1611.
        const BigInteger tenThousandths = (2 * 1000 * growth + scale) / (2 * scale);
        EXPECT_EQ(BigNumber(multipliers[level].multiplier) * 10000, BigNumber(tenThousandths));
        // The integer division drops the fraction: level 2 gives 72.6 and so 72 minutes.
        const BigInteger minutes = 60 * growth / scale;
        EXPECT_EQ(times[level].maximumOfflineTime, std::chrono::minutes(minutes.get_si()));
        growth *= 11;
        scale *= 10;
    }
    // Uncapped growth would reach about 0.814 and 488 minutes at this level, so both caps take
    // effect here.
    EXPECT_EQ(multipliers[22].multiplier, Decimal::Parse("0.8"));
    EXPECT_EQ(times[22].maximumOfflineTime, 8h);

    EXPECT_EQ(multipliers[0].price, BigNumber(0));
    EXPECT_EQ(multipliers[1].price, BigNumber(2000));
    // Four rises after the 2000 of level 1: 2000 * 1.9^4 = 26064.2.
    EXPECT_EQ(multipliers[5].price, BigNumber(Decimal::Parse("26064.2")));
    for (std::size_t level = 0; level < 23; ++level) {
        EXPECT_EQ(times[level].price, multipliers[level].price) << "level " << level;
        // The first two prices are fixed above. Level 0 has no level before it, and level 1 cannot
        // grow out of a price of 0.
        if (level < 2)
            continue;
        // Measures how far a price lies from 1.9 times the one before. It may be off by less than
        // 1 in either direction, so the prices need not equal the exact product.
        const BigNumber drift =
                multipliers[level].price - multipliers[level - 1].price * Decimal::Parse("1.9");
        EXPECT_LT(drift, BigNumber(1)) << "level " << level;
        EXPECT_GT(drift, BigNumber(-1)) << "level " << level;
    }
}

// Odd levels from 3 on are granted for a video and cost nothing; the others cost 1000 * 2^level.
// Production alternates x2.5 and x2 from 800 on, up to the cap of the last level.
TEST(GameDesignClickerLevels, FollowTheirGrowthRules) {
    const auto& levels = GameDesign::CLICKER();
    ASSERT_EQ(levels.size(), 18u);
    BigInteger production = 200;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const bool rewarded = level >= 3 && level % 2 == 1;
        EXPECT_EQ(levels[level].price,
                  rewarded ? BigInteger(0) : BigInteger(BigInteger(1000) << level));
        EXPECT_EQ(levels[level].clickerProduction, production);
        // Prepares the value for the next level, so it has to come after the check of this one.
        // The start gives 200, 400, 800, 2000, 4000 and 10000. Multiplying by 5 before halving
        // keeps the factor 2.5 exact in whole numbers.
        production =
                rewarded || level < 2 ? BigInteger(production * 2) : BigInteger(production * 5 / 2);
    }
    // Fixes the end of the series as a plain number, apart from the loop: from 2000 at level 3
    // each two levels multiply by 5, and 2000 * 5^7 = 156250000 at level 17.
    EXPECT_EQ(levels.back().clickerProduction, BigInteger(156250000));
}

}  // namespace
}  // namespace tankyard
