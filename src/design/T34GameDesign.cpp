/*
 * Holds one vehicle's build table as compile-time text and hands it to LoadPartTable when the
 * design is constructed; the base class then keeps the resulting parts. A row's position, its
 * PartId and the references other rows make to it must agree, so the enum and the table change
 * together. From the fourth row to the twenty-first, each part requires stages of the three parts
 * directly before it. Each upgrade list is the previous row's moved on by one price, so the same
 * price can appear in up to five neighbouring rows.
 */
#include "design/T34GameDesign.h"

#include <cstdint>
#include <string_view>

#include "design/PartRow.h"
#include "design/PartTable.h"
#include "numbers/BigNumber.h"

namespace tankyard {

namespace {

// A view of a string literal, so what Name() returns stays valid for the whole run.
constexpr std::string_view NAME = "T-34";

// A part's id is its row in PARTS, counted from 1.
enum PartId : int32_t {
    // Later enumerators count on from 1 and end with MainGun at 22, so a part inserted in the
    // middle shifts the id of each one after it. Start 500 and increment 75 over 1000 stages give
    // a first price of 500, a second of 575 and a last of 500 + 999 * 75 = 75425.
    Transmission = 1,
    DriversUnit,
    // Its row gives no requirement text, so the part composes "300 Transmission / 100 Driver's
    // Unit", in the order written in Needs.
    Suspension,
    Intake,
    CannonBreech,
    // The first row with a step: prices rise by 5625, and by 100 more on passing stage index 4, 8,
    // 12 and so on. Index 4 costs 72500, index 5 costs 72500 + 5625 + 100 = 78225, and index 6
    // rises by the plain 5625 again to 83850.
    Exhaust,
    Engine,
    FuelTanks,
    Shells,
    MachineGun,
    Radiators,
    Dividers,
    FrontPlate,
    RearPlate,
    // Starts at 5000000, below the Rear Plate's 10000000, so the build order cannot be read off
    // the start prices.
    Turret,
    MudGuards,
    BottomHull,
    Wheels,
    ExteriorAttachments,
    Tracks,
    TopHull,
    // Brings its own text "All max", which takes the place of the composed list. It has to stay
    // the last row for its requirement to cover the whole vehicle.
    MainGun,
};

// Columns: id, name, start, increment, stepIncrease, step, production, stagesCount,
// upgradeCosts, requirements (earlier part, stages built) and, where the designers gave one, the
// requirement text.
constexpr PartRow PARTS[] = {
        {Transmission, "Transmission", "500", "75", "0", "0", "50", 1000,
         "500, 1500, 5000, 1.5e4, 5e4", NoRequirements()},
        {DriversUnit, "Driver's Unit", "1000", "75", "0", "0", "75", 1000,
         "1500, 5000, 1.5e4, 5e4, 1.5e5", Needs({{Transmission, 100}})},
        {Suspension, "Suspension", "5000", "375", "0", "0", "125", 1500,
         "5000, 1.5e4, 5e4, 1.5e5, 5e5", Needs({{Transmission, 300}, {DriversUnit, 100}})},
        {Intake, "Intake", "10000", "1125", "0", "0", "200", 2500, "1.5e4, 5e4, 1.5e5, 5e5, 1.5e6",
         Needs({{Transmission, 500}, {DriversUnit, 250}, {Suspension, 200}})},
        {CannonBreech, "Cannon Breech", "25000", "2813", "0", "0", "525", 3500,
         "5e4, 1.5e5, 5e5, 1.5e6, 5e6",
         Needs({{DriversUnit, 700}, {Suspension, 550}, {Intake, 400}})},
        {Exhaust, "Exhaust", "50000", "5625", "100", "4", "1050", 4000,
         "1.5e5, 5e5, 1.5e6, 5e6, 1.5e7",
         Needs({{Suspension, 1000}, {Intake, 1000}, {CannonBreech, 500}})},
        {Engine, "Engine", "100000", "11250", "100", "3", "2075", 3000,
         "5e5, 1.5e6, 5e6, 1.5e7, 5e7",
         Needs({{Intake, 1500}, {CannonBreech, 1000}, {Exhaust, 500}})},
        {FuelTanks, "Fuel Tanks", "250000", "28125", "100", "2", "5200", 4000,
         "1.5e6, 5e6, 1.5e7, 5e7, 1.5e8",
         Needs({{CannonBreech, 2000}, {Exhaust, 1000}, {Engine, 500}})},
        {Shells, "Shells", "500000", "56325", "0", "0", "10425", 2000,
         "5e6, 1.5e7, 5e7, 1.5e8, 5e8",
         Needs({{Exhaust, 2000}, {Engine, 1000}, {FuelTanks, 1000}})},
        {MachineGun, "Machine Gun", "1000000", "112500", "150", "4", "20825", 5000,
         "1.5e7, 5e7, 1.5e8, 5e8, 1.5e9",
         Needs({{Engine, 1000}, {FuelTanks, 2000}, {Shells, 500}})},
        {Radiators, "Radiators", "1000000", "112500", "150", "3", "20825", 4000,
         "5e7, 1.5e8, 5e8, 1.5e9, 5e9",
         Needs({{FuelTanks, 3000}, {Shells, 1000}, {MachineGun, 500}})},
        {Dividers, "Dividers", "1000000", "112500", "150", "2", "20825", 5000,
         "1.5e8, 5e8, 1.5e9, 5e9, 1.5e10",
         Needs({{Shells, 1500}, {MachineGun, 1000}, {Radiators, 500}})},
        {FrontPlate, "Front Plate", "5000000", "563250", "0", "0", "104175", 3000,
         "5e8, 1.5e9, 5e9, 1.5e10, 5e10",
         Needs({{MachineGun, 2000}, {Radiators, 1000}, {Dividers, 500}})},
        {RearPlate, "Rear Plate", "10000000", "1125000", "0", "0", "208325", 3000,
         "1.5e9, 5e9, 1.5e10, 5e10, 1.5e11",
         Needs({{Radiators, 2500}, {Dividers, 1000}, {FrontPlate, 500}})},
        {Turret, "Turret", "5000000", "1687500", "300", "4", "312500", 4000,
         "5e9, 1.5e10, 5e10, 1.5e11, 5e11",
         Needs({{Dividers, 2000}, {FrontPlate, 1000}, {RearPlate, 1000}})},
        {MudGuards, "Mud Guards", "10000000", "2812500", "300", "3", "520750", 5000,
         "1.5e10, 5e10, 1.5e11, 5e11, 1.5e12",
         Needs({{FrontPlate, 1000}, {RearPlate, 1500}, {Turret, 1000}})},
        {BottomHull, "Bottom Hull", "20000000", "5625000", "300", "2", "1041500", 4000,
         "5e10, 1.5e11, 5e11, 1.5e12, 5e12",
         Needs({{RearPlate, 3000}, {Turret, 1500}, {MudGuards, 2000}})},
        {Wheels, "Wheels", "50000000", "11250000", "0", "0", "2083000", 3000,
         "1.5e11, 5e11, 1.5e12, 5e12, 1.5e13",
         Needs({{Turret, 1500}, {MudGuards, 2500}, {BottomHull, 1000}})},
        {ExteriorAttachments, "Exterior Attachments", "100000000", "22500000", "0", "0", "4166000",
         5000, "5e11, 1.5e12, 5e12, 1.5e13, 5e13",
         Needs({{MudGuards, 3000}, {BottomHull, 1500}, {Wheels, 1000}})},
        {Tracks, "Tracks", "200000000", "45000000", "0", "0", "8332000", 4000,
         "1.5e12, 5e12, 1.5e13, 5e13, 1.5e14",
         Needs({{BottomHull, 2500}, {Wheels, 1500}, {ExteriorAttachments, 1000}})},
        {TopHull, "Top Hull", "500000000", "112500000", "0", "0", "20830000", 2000,
         "5e12, 1.5e13, 5e13, 1.5e14, 5e14",
         Needs({{Wheels, 2000}, {ExteriorAttachments, 2000}, {Tracks, 1000}})},
        {MainGun, "Main Gun", "1000000000", "225000000", "0", "0", "41660000", 5000,
         "1.5e13, 5e13, 1.5e14, 5e14, 1.5e15", EveryEarlierPartComplete(), "All max"},
};

}  // namespace

// The table is read once, here; the parts made from it are const, so a price is changed in the
// table and never on the finished design.
T34GameDesign::T34GameDesign() : VehicleGameDesign(BigNumber("15M"), LoadPartTable(NAME, PARTS)) {}

std::string_view T34GameDesign::Name() const {
    return NAME;
}

}  // namespace tankyard
