#include "design/GameDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "design/ComingSoon.h"
#include "numbers/BigInteger.h"

namespace tankyard {
namespace {

using namespace std::chrono_literals;

const VehicleGameDesign& Vehicle(VehicleType type) {
    return *GameDesign::VEHICLES_BY_TYPE().at(type);
}

const VehiclePartGameDesign& Part(VehicleType type, int id) {
    return *Vehicle(type).Parts().at(static_cast<std::size_t>(id - 1));
}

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
    const Row expected[] = {
            {"Tiger", VehicleType::TIGER, VehicleCategory::AXIS, BigNumber(0)},
            {"T-34", VehicleType::T34, VehicleCategory::ALLIES, BigNumber(15'000'000)},
            {"Sherman", VehicleType::SHERMAN, VehicleCategory::ALLIES,
             BigNumber(1'500'000'000'000)},
            {"StuG III", VehicleType::STUG3, VehicleCategory::AXIS, BigNumber(15'000'000'000'000)},
    };
    const auto& vehicles = GameDesign::VEHICLES();
    ASSERT_EQ(vehicles.size(), std::size(expected));
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        EXPECT_EQ(vehicles[i]->Name(), expected[i].name);
        EXPECT_EQ(vehicles[i]->VehicleType(), expected[i].type) << expected[i].name;
        EXPECT_EQ(vehicles[i]->Category(), expected[i].category) << expected[i].name;
        EXPECT_EQ(vehicles[i]->Price(), expected[i].price) << expected[i].name;
        EXPECT_EQ(vehicles[i]->Parts().size(), 22u) << expected[i].name;
        EXPECT_EQ(GameDesign::VEHICLES_BY_TYPE().at(expected[i].type), vehicles[i]);
    }
    EXPECT_EQ(GameDesign::VEHICLES_BY_TYPE().size(), 4u);
    EXPECT_FALSE(GameDesign::VEHICLES_BY_TYPE().contains(VehicleType::COMING_SOON));
}

TEST(GameDesignVehicles, ComingSoonIsAnEmptyPlaceholder) {
    const ComingSoon placeholder(VehicleCategory::ALLIES);
    EXPECT_EQ(placeholder.Name(), "Coming soon");
    EXPECT_EQ(placeholder.VehicleType(), VehicleType::COMING_SOON);
    EXPECT_EQ(placeholder.Category(), VehicleCategory::ALLIES);
    EXPECT_EQ(placeholder.Price(), BigNumber(0));
    EXPECT_TRUE(placeholder.Parts().empty());
}

// Worked out from the part tables with the stage-price rule by a separate program, so a typo in
// any start, increment, step, production, stage count or requirement shows up here.
struct PartRow {
    VehicleType vehicle;
    int id;
    const char* name;
    int32_t stagesCount;
    const char* production;
    const char* lastPrice;
    const char* totalPrice;
    const char* requirementsText;
};

const PartRow PART_ROWS[] = {
        {VehicleType::TIGER, 1, "Transmission", 1000, "1", "401", "201201", ""},
        {VehicleType::TIGER, 2, "Engine", 1000, "2", "504", "254001", "100 Transmission"},
        {VehicleType::TIGER, 3, "Turret Base", 2000, "3", "2009", "2019000",
         "200 Transmission / 100 Engine"},
        {VehicleType::TIGER, 4, "Ventilation", 2500, "10", "18792.5", "23553125",
         "500 Transmission / 250 Engine / 200 Turret Base"},
        {VehicleType::TIGER, 5, "Suspension", 2000, "20", "30085", "30185000",
         "700 Engine / 400 Turret Base / 200 Ventilation"},
        {VehicleType::TIGER, 6, "Driver's Unit", 2500, "50", "93962.5", "117765625",
         "1500 Turret Base / 1000 Ventilation / 500 Suspension"},
        {VehicleType::TIGER, 7, "Cannon Breech", 3000, "75", "226174", "340010251",
         "1500 Ventilation / 500 Suspension / 500 Driver's Unit"},
        {VehicleType::TIGER, 8, "Radiators", 4000, "125", "602182", "1206363334",
         "1500 Suspension / 1000 Driver's Unit / 500 Cannon Breech"},
        {VehicleType::TIGER, 9, "Shells", 3000, "250", "903199", "1357797001",
         "2000 Driver's Unit / 1000 Cannon Breech / 1000 Radiators"},
        {VehicleType::TIGER, 10, "Fuel Tanks", 2500, "500", "1881749", "2358436250",
         "1000 Cannon Breech / 2000 Radiators / 500 Shells"},
        {VehicleType::TIGER, 11, "Rear Plate", 4000, "1000", "6108400", "12236700100",
         "3000 Radiators / 500 Shells / 500 Fuel Tanks"},
        {VehicleType::TIGER, 12, "Track Plates", 4000, "1000", "6141700", "12303333400",
         "1500 Shells / 1000 Fuel Tanks / 500 Rear Plate"},
        {VehicleType::TIGER, 13, "Front Plates", 2000, "2500", "9125400", "9155300100",
         "1000 Fuel Tanks / 1000 Rear Plate / 500 Track Plates"},
        {VehicleType::TIGER, 14, "Machine Guns", 5000, "4000", "38042400", "95231000000",
         "2500 Rear Plate / 1000 Track Plates / 500 Front Plates"},
        {VehicleType::TIGER, 15, "Side Skirts", 4000, "10000", "61417000", "123033334000",
         "2000 Track Plates / 1500 Front Plates / 1000 Machine Guns"},
        {VehicleType::TIGER, 16, "Turret", 5000, "4000", "37779840", "94574412650",
         "1000 Front Plates / 1500 Machine Guns / 1000 Side Skirts"},
        {VehicleType::TIGER, 17, "Bottom Hull", 4000, "10000", "60284800", "120769500100",
         "3000 Machine Guns / 1500 Side Skirts / 2000 Turret"},
        {VehicleType::TIGER, 18, "Wheels", 3000, "20000", "90394850", "135892050150",
         "1500 Side Skirts / 2500 Turret / 1000 Bottom Hull"},
        {VehicleType::TIGER, 19, "Exterior Attachments", 5000, "50000", "376174850", "941687125000",
         "3000 Turret / 1500 Bottom Hull / 1000 Wheels"},
        {VehicleType::TIGER, 20, "Tracks", 4000, "100000", "600850000", "1203700000000",
         "2500 Bottom Hull / 1500 Wheels / 1000 Exterior Attachments"},
        {VehicleType::TIGER, 21, "Top Hull", 2000, "200000", "601700000", "603700000000",
         "2000 Wheels / 2000 Exterior Attachments / 1000 Tracks"},
        {VehicleType::TIGER, 22, "Main Gun", 4000, "400000", "2403400000", "4814800000000",
         "All max"},
        {VehicleType::T34, 1, "Transmission", 1000, "50", "75425", "37962500", ""},
        {VehicleType::T34, 2, "Driver's Unit", 1000, "75", "75925", "38462500", "100 Transmission"},
        {VehicleType::T34, 3, "Suspension", 1500, "125", "567125", "429093750",
         "300 Transmission / 100 Driver's Unit"},
        {VehicleType::T34, 4, "Intake", 2500, "200", "2821375", "3539218750",
         "500 Transmission / 250 Driver's Unit / 200 Suspension"},
        {VehicleType::T34, 5, "Cannon Breech", 3500, "525", "9867687", "17312202250",
         "700 Driver's Unit / 550 Suspension / 400 Intake"},
        {VehicleType::T34, 6, "Exhaust", 4000, "1050", "22644275", "45388450100",
         "1000 Suspension / 1000 Intake / 500 Cannon Breech"},
        {VehicleType::T34, 7, "Engine", 3000, "2075", "33938650", "51057875100",
         "1500 Intake / 1000 Cannon Breech / 500 Exhaust"},
        {VehicleType::T34, 8, "Fuel Tanks", 4000, "5200", "112921775", "226343350100",
         "2000 Cannon Breech / 1000 Exhaust / 500 Engine"},
        {VehicleType::T34, 9, "Shells", 2000, "10425", "113093675", "113593675000",
         "2000 Exhaust / 1000 Engine / 1000 Fuel Tanks"},
        {VehicleType::T34, 10, "Machine Gun", 5000, "20825", "563574850", "1411436937650",
         "1000 Engine / 2000 Fuel Tanks / 500 Shells"},
        {VehicleType::T34, 11, "Radiators", 4000, "20825", "451087300", "904174500100",
         "3000 Fuel Tanks / 1000 Shells / 500 Machine Gun"},
        {VehicleType::T34, 12, "Dividers", 5000, "20825", "563762350", "1411905500150",
         "1500 Shells / 1000 Machine Gun / 500 Radiators"},
        {VehicleType::T34, 13, "Front Plate", 3000, "104175", "1694186750", "2548780125000",
         "2000 Machine Gun / 1000 Radiators / 500 Dividers"},
        {VehicleType::T34, 14, "Rear Plate", 3000, "208325", "3383875000", "5090812500000",
         "2500 Radiators / 1000 Dividers / 500 Front Plate"},
        {VehicleType::T34, 15, "Turret", 4000, "312500", "6753612200", "13517224100300",
         "2000 Dividers / 1000 Front Plate / 1000 Rear Plate"},
        {VehicleType::T34, 16, "Mud Guards", 5000, "520750", "14070187300", "35200467500300",
         "1000 Front Plate / 1500 Rear Plate / 1000 Turret"},
        {VehicleType::T34, 17, "Bottom Hull", 4000, "1041500", "22514974700", "45069948800300",
         "3000 Rear Plate / 1500 Turret / 2000 Mud Guards"},
        {VehicleType::T34, 18, "Wheels", 3000, "2083000", "33788750000", "50758125000000",
         "1500 Turret / 2500 Mud Guards / 1000 Bottom Hull"},
        {VehicleType::T34, 19, "Exterior Attachments", 5000, "4166000", "112577500000",
         "281693750000000", "3000 Mud Guards / 1500 Bottom Hull / 1000 Wheels"},
        {VehicleType::T34, 20, "Tracks", 4000, "8332000", "180155000000", "360710000000000",
         "2500 Bottom Hull / 1500 Wheels / 1000 Exterior Attachments"},
        {VehicleType::T34, 21, "Top Hull", 2000, "20830000", "225387500000", "225887500000000",
         "2000 Wheels / 2000 Exterior Attachments / 1000 Tracks"},
        {VehicleType::T34, 22, "Main Gun", 5000, "41660000", "1125775000000", "2816937500000000",
         "All max"},
        {VehicleType::SHERMAN, 1, "Transmission", 1000, "1050", "12238750", "6619375000", ""},
        {VehicleType::SHERMAN, 2, "Ventilation", 1000, "1575", "13238750", "7619375000",
         "100 Transmission"},
        {VehicleType::SHERMAN, 3, "Driver's Unit", 1500, "2625", "94318750", "78239062500",
         "300 Transmission / 100 Ventilation"},
        {VehicleType::SHERMAN, 4, "Suspension", 2500, "4200", "441706250", "577132812500",
         "500 Transmission / 250 Ventilation / 200 Driver's Unit"},
        {VehicleType::SHERMAN, 5, "Cannon Breech", 3500, "11025", "1526140625", "2758246093750",
         "700 Ventilation / 550 Driver's Unit / 400 Suspension"},
        {VehicleType::SHERMAN, 6, "Radiator", 4000, "22050", "3474356050", "7148711900200",
         "1000 Driver's Unit / 1000 Suspension / 500 Cannon Breech"},
        {VehicleType::SHERMAN, 7, "Shells", 3000, "43575", "5261012300", "8191518250200",
         "1500 Suspension / 1000 Cannon Breech / 500 Radiator"},
        {VehicleType::SHERMAN, 8, "Engine", 4000, "109200", "17371181050", "35742361700200",
         "2000 Cannon Breech / 1000 Radiator / 500 Shells"},
        {VehicleType::SHERMAN, 9, "Turret Basket", 2000, "218925", "17889051250", "18889051250000",
         "2000 Radiator / 1000 Shells / 1000 Engine"},
        {VehicleType::SHERMAN, 10, "Fuel Tanks", 5000, "437325", "86358499700", "220896248875300",
         "1000 Shells / 2000 Engine / 500 Turret Basket"},
        {VehicleType::SHERMAN, 11, "Machine Guns", 4000, "437325", "69483524600", "142967049000200",
         "3000 Engine / 1000 Turret Basket / 500 Fuel Tanks"},
        {VehicleType::SHERMAN, 12, "Rear Plate", 5000, "437325", "86358874700", "220897186000300",
         "1500 Turret Basket / 1000 Fuel Tanks / 500 Machine Guns"},
        {VehicleType::SHERMAN, 13, "Skirts", 3000, "2187675", "263378012500", "410067018750000",
         "2000 Fuel Tanks / 1000 Machine Guns / 500 Rear Plate"},
        {VehicleType::SHERMAN, 14, "Front Plate", 3000, "4374825", "526081250000",
         "819121875000000", "2500 Machine Guns / 1000 Rear Plate / 500 Skirts"},
        {VehicleType::SHERMAN, 15, "Track Plates", 4000, "6562500", "1022247274600",
         "2064494548800400", "2000 Rear Plate / 1000 Skirts / 1000 Front Plate"},
        {VehicleType::SHERMAN, 16, "Bottom Hull", 5000, "10935750", "2128953791400",
         "5372384477500400", "1000 Skirts / 1500 Front Plate / 1000 Track Plates"},
        {VehicleType::SHERMAN, 17, "Turret", 4000, "21871500", "3414157049600", "6908314098400400",
         "3000 Front Plate / 1500 Track Plates / 2000 Bottom Hull"},
        {VehicleType::SHERMAN, 18, "Wheels", 3000, "43743000", "5160812500000", "7891218750000000",
         "1500 Track Plates / 2500 Bottom Hull / 1000 Turret"},
        {VehicleType::SHERMAN, 19, "Exterior Attachments", 5000, "87486000", "17071625000000",
         "43179062500000000", "3000 Bottom Hull / 1500 Turret / 1000 Wheels"},
        {VehicleType::SHERMAN, 20, "Top Hull", 4000, "174972000", "27393250000000",
         "55586500000000000", "2500 Turret / 1500 Wheels / 1000 Exterior Attachments"},
        {VehicleType::SHERMAN, 21, "Tracks", 2000, "437430000", "34733125000000",
         "35733125000000000", "2000 Wheels / 2000 Exterior Attachments / 1000 Top Hull"},
        {VehicleType::SHERMAN, 22, "Main Gun", 5000, "874860000", "170716250000000",
         "431790625000000000", "All max"},
        {VehicleType::STUG3, 1, "Cannon Breech", 1000, "8671530", "170581250000", "86290625000000",
         ""},
        {VehicleType::STUG3, 2, "Fuel Tank", 1000, "13007295", "172581250000", "88290625000000",
         "100 Cannon Breech"},
        {VehicleType::STUG3, 3, "Driver's Unit", 1500, "21678825", "1284781250000",
         "978585937500000", "300 Cannon Breech / 100 Fuel Tank"},
        {VehicleType::STUG3, 4, "Exhaust", 2500, "34686120", "6365593750000", "8006992187500000",
         "500 Cannon Breech / 250 Fuel Tank / 200 Driver's Unit"},
        {VehicleType::STUG3, 5, "Transmission", 3500, "91051065", "22242109375000",
         "39098691406250000", "700 Fuel Tank / 550 Driver's Unit / 400 Exhaust"},
        {VehicleType::STUG3, 6, "Engine", 4000, "182102130", "50812343949800", "102024687899400200",
         "1000 Driver's Unit / 1000 Exhaust / 500 Transmission"},
        {VehicleType::STUG3, 7, "Radiator", 3000, "359868495", "76312187699800",
         "115068281549500200", "1500 Exhaust / 1000 Transmission / 500 Engine"},
        {VehicleType::STUG3, 8, "Shells", 4000, "901839120", "254061719149800",
         "510123438299200200", "2000 Transmission / 1000 Engine / 500 Radiator"},
        {VehicleType::STUG3, 9, "Turret Basket", 2000, "1808014005", "255335768750000",
         "257335768750000000", "2000 Engine / 1000 Radiator / 1000 Shells"},
        {VehicleType::STUG3, 10, "Machine Gun", 5000, "3611692245", "1269371875374700",
         "3183429688436375300", "1000 Radiator / 2000 Shells / 500 Turret Basket"},
        {VehicleType::STUG3, 11, "Suspension", 4000, "3611692245", "1016246875399600",
         "2040493750799000200", "3000 Shells / 1000 Turret Basket / 500 Machine Gun"},
        {VehicleType::STUG3, 12, "Rear Plate", 5000, "3611692245", "1269371875749700",
         "3183429689373500300", "1500 Turret Basket / 1000 Machine Gun / 500 Suspension"},
        {VehicleType::STUG3, 13, "Front Plate", 3000, "18067132755", "3820670187500000",
         "5761005281250000000", "2000 Machine Gun / 1000 Suspension / 500 Rear Plate"},
        {VehicleType::STUG3, 14, "Rollers", 3000, "36129929745", "7631218750000000",
         "11506828125000000000", "2500 Suspension / 1000 Rear Plate / 500 Front Plate"},
        {VehicleType::STUG3, 15, "Fenders", 4000, "54197062500", "15203703125399600",
         "30447406250798800400", "2000 Rear Plate / 1000 Front Plate / 1000 Rollers"},
        {VehicleType::STUG3, 16, "Bottom Hull", 5000, "90313984950", "31674296875666400",
         "79285742189165000400", "1000 Front Plate / 1500 Rollers / 1000 Fenders"},
        {VehicleType::STUG3, 17, "Casemate", 4000, "180627969900", "50692343750799600",
         "101544687501598400400", "3000 Rollers / 1500 Fenders / 2000 Bottom Hull"},
        {VehicleType::STUG3, 18, "Wheels", 3000, "361255939800", "76112187500000000",
         "114468281250000000000", "1500 Fenders / 2500 Bottom Hull / 1000 Casemate"},
        {VehicleType::STUG3, 19, "Exterior Attachments", 5000, "722511879600", "253474375000000000",
         "634685937500000000000", "3000 Bottom Hull / 1500 Casemate / 1000 Wheels"},
        {VehicleType::STUG3, 20, "Top Hull", 4000, "1445023759200", "405698750000000000",
         "812997500000000000000", "2500 Casemate / 1500 Wheels / 1000 Exterior Attachments"},
        {VehicleType::STUG3, 21, "Tracks", 2000, "3612559398000", "507996875000000000",
         "509996875000000000000", "2000 Wheels / 2000 Exterior Attachments / 1000 Top Hull"},
        {VehicleType::STUG3, 22, "Main Gun", 5000, "7225118796000", "2534743750000000000",
         "6346859375000000000000", "Allmax"},
};

TEST(GameDesignParts, MatchTheDesignTables) {
    for (const PartRow& row : PART_ROWS) {
        SCOPED_TRACE(std::string(VehicleTypeName(row.vehicle)) + " part " + std::to_string(row.id));
        const VehiclePartGameDesign& part = Part(row.vehicle, row.id);
        EXPECT_EQ(part.Name, row.name);
        EXPECT_EQ(part.StagesCount, row.stagesCount);
        EXPECT_EQ(part.Production, BigNumber(Decimal::Parse(row.production)));
        ASSERT_EQ(part.BuildCosts.size(), static_cast<std::size_t>(row.stagesCount));
        EXPECT_EQ(part.BuildCosts.back(), BigNumber(Decimal::Parse(row.lastPrice)));
        EXPECT_EQ(Sum(part.BuildCosts), BigNumber(Decimal::Parse(row.totalPrice)));
        EXPECT_EQ(part.RequirementsText, row.requirementsText);
    }
}

TEST(GameDesignParts, RequirementsNameEarlierPartsOfTheSameVehicle) {
    for (const VehicleGameDesign* vehicle : GameDesign::VEHICLES()) {
        SCOPED_TRACE(std::string(vehicle->Name()));
        const auto& parts = vehicle->Parts();
        EXPECT_FALSE(parts.front()->Requirements.has_value());
        for (std::size_t i = 1; i < parts.size(); ++i) {
            ASSERT_TRUE(parts[i]->Requirements.has_value()) << parts[i]->Name;
            for (const auto& [required, stages] : *parts[i]->Requirements) {
                const auto position = std::find(parts.begin(), parts.end(), required);
                EXPECT_LT(position - parts.begin(), static_cast<std::ptrdiff_t>(i))
                        << parts[i]->Name;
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
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            EXPECT_EQ((*mainGun.Requirements)[i].first, parts[i]);
            EXPECT_EQ((*mainGun.Requirements)[i].second, parts[i]->StagesCount);
        }
    }
}

// Upgrade prices walk the series 100, 500, 1500, 5000, 15000, ...; each vehicle starts its part n
// at its own offset into it, and the most expensive parts end at ten times the series.
BigNumber UpgradeSeriesTerm(int term) {
    if (term == 0)
        return BigNumber(100);
    BigInteger power;
    if (term % 2 == 1) {
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>((term + 3) / 2));
        return BigNumber(BigInteger(power * 5));
    }
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(term / 2 + 1));
    return BigNumber(BigInteger(power * 15));
}

TEST(GameDesignParts, UpgradePricesFollowTheSeries) {
    struct Case {
        VehicleType vehicle;
        int offset;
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
                if (level == 4 && id >= c.firstPartWithTenfoldTop)
                    expected = expected * 10;
                EXPECT_EQ(costs[static_cast<std::size_t>(level)], expected)
                        << VehicleTypeName(c.vehicle) << " part " << id << " level " << level;
            }
        }
    }
}

TEST(GameDesignParts, DocumentedExamples) {
    EXPECT_EQ(Part(VehicleType::TIGER, 3).RequirementsText, "200 Transmission / 100 Engine");
    EXPECT_EQ(Part(VehicleType::TIGER, 4).RequirementsText,
              "500 Transmission / 250 Engine / 200 Turret Base");
    EXPECT_EQ(Part(VehicleType::T34, 5).RequirementsText,
              "700 Driver's Unit / 550 Suspension / 400 Intake");
    EXPECT_EQ(Part(VehicleType::TIGER, 4).BuildCosts[2499], BigNumber(Decimal::Parse("18792.5")));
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
    BigInteger growth = 1;
    BigInteger scale = 1;
    for (std::size_t level = 0; level < 22; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const BigInteger tenThousandths = (2 * 1000 * growth + scale) / (2 * scale);
        EXPECT_EQ(BigNumber(multipliers[level].multiplier) * 10000, BigNumber(tenThousandths));
        const BigInteger minutes = 60 * growth / scale;
        EXPECT_EQ(times[level].maximumOfflineTime, std::chrono::minutes(minutes.get_si()));
        growth *= 11;
        scale *= 10;
    }
    EXPECT_EQ(multipliers[22].multiplier, Decimal::Parse("0.8"));
    EXPECT_EQ(times[22].maximumOfflineTime, 8h);

    EXPECT_EQ(multipliers[0].price, BigNumber(0));
    EXPECT_EQ(multipliers[1].price, BigNumber(2000));
    EXPECT_EQ(multipliers[5].price, BigNumber(Decimal::Parse("26064.2")));
    for (std::size_t level = 0; level < 23; ++level) {
        EXPECT_EQ(times[level].price, multipliers[level].price) << "level " << level;
        if (level < 2)
            continue;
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
        production =
                rewarded || level < 2 ? BigInteger(production * 2) : BigInteger(production * 5 / 2);
    }
    EXPECT_EQ(levels.back().clickerProduction, BigInteger(156250000));
}

}  // namespace
}  // namespace tankyard
