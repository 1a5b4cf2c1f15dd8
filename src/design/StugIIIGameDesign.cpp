/*
 * Supplies the name, price and 22-row part table of one vehicle and has the constructor load them
 * into the base class. PARTS is a constexpr array, so the length of each requirement list is
 * checked at compile time, while amounts, row order and stage limits are checked by LoadPartTable
 * on each construction. Requirements are written with PartId names, which tie the table to the
 * order of the enum.
 */
#include "design/StugIIIGameDesign.h"

#include <cstdint>
#include <string_view>

#include "design/PartRow.h"
#include "design/PartTable.h"
#include "numbers/BigNumber.h"

namespace tankyard {

namespace {

// Also the prefix of load errors, as in: StuG III part 2 "Fuel Tank": step "x" is not a decimal
// number.
constexpr std::string_view NAME = "StuG III";

// A part's id is its row in PARTS, counted from 1.
enum PartId : int32_t {
    // These ids are valid for this table alone: Transmission is 5 here and 1 for the Sherman. The
    // anonymous namespace keeps the two enums apart, so ids must not be carried from one vehicle
    // to the other.
    CannonBreech = 1,
    // This row and the two after it ask for 100, 300 and 500 of CannonBreech's 1000 stages.
    FuelTank,
    DriversUnit,
    Exhaust,
    Transmission,
    Engine,
    Radiator,
    Shells,
    TurretBasket,
    // MachineGun, Suspension and RearPlate share start, increment, stepIncrease and production.
    // Their steps of 4, 3 and 2 set them apart, besides stage counts, upgrade prices and
    // requirements.
    MachineGun,
    Suspension,
    RearPlate,
    // Upgrade prices slide along one ladder: this row begins at 5e10, the second price of
    // RearPlate, and its own second price, 1.5e11, opens Rollers.
    FrontPlate,
    // Casemate asks for 3000 stages of Rollers, all it has, so a smaller stagesCount here must
    // come with a smaller requirement there.
    Rollers,
    // Starts at half of Rollers' value, 2e13 against 4e13, but with the larger increment.
    Fenders,
    BottomHull,
    Casemate,
    Wheels,
    ExteriorAttachments,
    TopHull,
    Tracks,
    // Needs every stage of the 21 rows above, 69500 in all. The loader takes the counts from the
    // parts already built, so changing a stagesCount above needs no edit here, but a part added
    // below would be left out.
    MainGun,
};

// Columns: id, name, start, increment, stepIncrease, step, production, stagesCount,
// upgradeCosts, requirements (earlier part, stages built) and, where the designers gave one, the
// requirement text.
constexpr PartRow PARTS[] = {
        {CannonBreech, "Cannon Breech", "2000000000", "168750000", "0", "0", "8671530", 1000,
         "5e4, 1.5e5, 5e5, 1.5e6, 5e6", NoRequirements()},
        {FuelTank, "Fuel Tank", "4000000000", "168750000", "0", "0", "13007295", 1000,
         "1.5e5, 5e5, 1.5e6, 5e6, 1.5e7", Needs({{CannonBreech, 100}})},
        {DriversUnit, "Driver's Unit", "20000000000", "843750000", "0", "0", "21678825", 1500,
         "5e5, 1.5e6, 5e6, 1.5e7, 5e7", Needs({{CannonBreech, 300}, {FuelTank, 100}})},
        {Exhaust, "Exhaust", "40000000000", "2531250000", "0", "0", "34686120", 2500,
         "1.5e6, 5e6, 1.5e7, 5e7, 1.5e8",
         Needs({{CannonBreech, 500}, {FuelTank, 250}, {DriversUnit, 200}})},
        {Transmission, "Transmission", "100000000000", "6328125000", "0", "0", "91051065", 3500,
         "5e6, 1.5e7, 5e7, 1.5e8, 5e8",
         Needs({{FuelTank, 700}, {DriversUnit, 550}, {Exhaust, 400}})},
        {Engine, "Engine", "200000000000", "12656250000", "200", "4", "182102130", 4000,
         "1.5e7, 5e7, 1.5e8, 5e8, 1.5e9",
         Needs({{DriversUnit, 1000}, {Exhaust, 1000}, {Transmission, 500}})},
        {Radiator, "Radiator", "400000000000", "25312500000", "200", "3", "359868495", 3000,
         "5e7, 1.5e8, 5e8, 1.5e9, 5e9",
         Needs({{Exhaust, 1500}, {Transmission, 1000}, {Engine, 500}})},
        {Shells, "Shells", "1000000000000", "63281250000", "200", "2", "901839120", 4000,
         "1.5e8, 5e8, 1.5e9, 5e9, 1.5e10",
         Needs({{Transmission, 2000}, {Engine, 1000}, {Radiator, 500}})},
        {TurretBasket, "Turret Basket", "2000000000000", "126731250000", "0", "0", "1808014005",
         2000, "5e8, 1.5e9, 5e9, 1.5e10, 5e10",
         Needs({{Engine, 2000}, {Radiator, 1000}, {Shells, 1000}})},
        {MachineGun, "Machine Gun", "4000000000000", "253125000000", "300", "4", "3611692245", 5000,
         "1.5e9, 5e9, 1.5e10, 5e10, 1.5e11",
         Needs({{Radiator, 1000}, {Shells, 2000}, {TurretBasket, 500}})},
        {Suspension, "Suspension", "4000000000000", "253125000000", "300", "3", "3611692245", 4000,
         "5e9, 1.5e10, 5e10, 1.5e11, 5e11",
         Needs({{Shells, 3000}, {TurretBasket, 1000}, {MachineGun, 500}})},
        {RearPlate, "Rear Plate", "4000000000000", "253125000000", "300", "2", "3611692245", 5000,
         "1.5e10, 5e10, 1.5e11, 5e11, 1.5e12",
         Needs({{TurretBasket, 1500}, {MachineGun, 1000}, {Suspension, 500}})},
        {FrontPlate, "Front Plate", "20000000000000", "1267312500000", "0", "0", "18067132755",
         3000, "5e10, 1.5e11, 5e11, 1.5e12, 5e12",
         Needs({{MachineGun, 2000}, {Suspension, 1000}, {RearPlate, 500}})},
        {Rollers, "Rollers", "40000000000000", "2531250000000", "0", "0", "36129929745", 3000,
         "1.5e11, 5e11, 1.5e12, 5e12, 1.5e13",
         Needs({{Suspension, 2500}, {RearPlate, 1000}, {FrontPlate, 500}})},
        {Fenders, "Fenders", "20000000000000", "3796875000000", "400", "4", "54197062500", 4000,
         "5e11, 1.5e12, 5e12, 1.5e13, 5e13",
         Needs({{RearPlate, 2000}, {FrontPlate, 1000}, {Rollers, 1000}})},
        {BottomHull, "Bottom Hull", "40000000000000", "6328125000000", "400", "3", "90313984950",
         5000, "1.5e12, 5e12, 1.5e13, 5e13, 1.5e14",
         Needs({{FrontPlate, 1000}, {Rollers, 1500}, {Fenders, 1000}})},
        {Casemate, "Casemate", "80000000000000", "12656250000000", "400", "2", "180627969900", 4000,
         "5e12, 1.5e13, 5e13, 1.5e14, 5e14",
         Needs({{Rollers, 3000}, {Fenders, 1500}, {BottomHull, 2000}})},
        {Wheels, "Wheels", "200000000000000", "25312500000000", "0", "0", "361255939800", 3000,
         "1.5e13, 5e13, 1.5e14, 5e14, 1.5e15",
         Needs({{Fenders, 1500}, {BottomHull, 2500}, {Casemate, 1000}})},
        {ExteriorAttachments, "Exterior Attachments", "400000000000000", "50625000000000", "0", "0",
         "722511879600", 5000, "5e13, 1.5e14, 5e14, 1.5e15, 5e16",
         Needs({{BottomHull, 3000}, {Casemate, 1500}, {Wheels, 1000}})},
        {TopHull, "Top Hull", "800000000000000", "101250000000000", "0", "0", "1445023759200", 4000,
         "1.5e14, 5e14, 1.5e15, 5e15, 1.5e17",
         Needs({{Casemate, 2500}, {Wheels, 1500}, {ExteriorAttachments, 1000}})},
        {Tracks, "Tracks", "2000000000000000", "253125000000000", "0", "0", "3612559398000", 2000,
         "5e14, 1.5e15, 5e15, 1.5e16, 5e17",
         Needs({{Wheels, 2000}, {ExteriorAttachments, 2000}, {TopHull, 1000}})},
        {MainGun, "Main Gun", "4000000000000000", "506250000000000", "0", "0", "7225118796000",
         5000, "1.5e15, 5e15, 1.5e16, 5e16, 1.5e18", EveryEarlierPartComplete(), "Allmax"},
};

}  // namespace

// PARTS is passed as a span without copying the rows; the loader gives each part its own strings
// and parsed numbers.
StugIIIGameDesign::StugIIIGameDesign()
    : VehicleGameDesign(BigNumber("15T"), LoadPartTable(NAME, PARTS)) {}

std::string_view StugIIIGameDesign::Name() const {
    return NAME;
}

}  // namespace tankyard
