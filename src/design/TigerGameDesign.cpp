/*
 * Describes one vehicle as a constant table of price rules and turns it into part objects through
 * LoadPartTable in the constructor, after which the base class owns them. Requirements only point
 * backwards: the first part has none, the next three name all parts before them, rows 5 to 21 name
 * the three directly before, and the last takes every earlier part. Rows refer to each other by
 * PartId, so the enum must keep the order of the rows. Numbers are written as text, so that
 * fractions such as 2.5 and powers such as 5e14 can stand side by side.
 */
#include "design/TigerGameDesign.h"

#include <cstdint>
#include <string_view>

#include "design/PartRow.h"
#include "design/PartTable.h"
#include "numbers/BigNumber.h"

namespace tankyard {

namespace {

constexpr std::string_view NAME = "Tiger";

// A part's id is its row in PARTS, counted from 1.
enum PartId : int32_t {
    // The increment is 0, so the price moves only when the stage index passes a multiple of 2.5.
    // The thresholds 2.5, 5 and 7.5 have the floors 2, 5 and 7, which makes the prices 2, 2, 2, 3,
    // 3, 3, 4, 4, 5 and so on.
    Transmission = 1,
    // With a whole step of 2 the rises come evenly after the first three stages: 5, 5, 5, 6, 6, 7,
    // 7.
    Engine,
    // Has no step, so the price at stage index k is simply 10 + k, and the last of the 2000 stages
    // costs 2009.
    TurretBase,
    Ventilation,
    Suspension,
    DriversUnit,
    // Combines both rules: indices 1 to 4 add 75 each and reach 800, then index 5 adds 75 + 1 and
    // costs 876.
    CannonBreech,
    Radiators,
    // Needs 2000 of the 2500 stages of the Driver's Unit. A required count above the other part's
    // stagesCount could never be met, so lowering a stagesCount means checking the rows that refer
    // to it.
    Shells,
    FuelTanks,
    RearPlate,
    TrackPlates,
    FrontPlates,
    MachineGuns,
    SideSkirts,
    // Starts at 50000, half the price of the Side Skirts before it; the order of the rows is a
    // build order, not a price order.
    Turret,
    BottomHull,
    Wheels,
    ExteriorAttachments,
    Tracks,
    TopHull,
    // The text "All max" is shown as given instead of a list of 21 requirements. The last of its
    // 4000 stages costs 4000000 + 3999 * 600000 = 2403400000.
    MainGun,
};

// Columns: id, name, start, increment, stepIncrease, step, production, stagesCount,
// upgradeCosts, requirements (earlier part, stages built) and, where the designers gave one, the
// requirement text.
constexpr PartRow PARTS[] = {
        {Transmission, "Transmission", "2", "0", "1", "2.5", "1", 1000,
         "100, 500, 1500, 5000, 1.5e4", NoRequirements()},
        {Engine, "Engine", "5", "0", "1", "2", "2", 1000, "500, 1500, 5000, 1.5e4, 5e4",
         Needs({{Transmission, 100}})},
        {TurretBase, "Turret Base", "10", "1", "0", "0", "3", 2000, "1500, 5000, 1.5e4, 5e4, 1.5e5",
         Needs({{Transmission, 200}, {Engine, 100}})},
        {Ventilation, "Ventilation", "50", "7.5", "0", "0", "10", 2500,
         "5000, 1.5e4, 5e4, 1.5e5, 5e5",
         Needs({{Transmission, 500}, {Engine, 250}, {TurretBase, 200}})},
        {Suspension, "Suspension", "100", "15", "0", "0", "20", 2000,
         "1.5e4, 5e4, 1.5e5, 5e5, 1.5e6",
         Needs({{Engine, 700}, {TurretBase, 400}, {Ventilation, 200}})},
        {DriversUnit, "Driver's Unit", "250", "37.5", "0", "0", "50", 2500,
         "5e4, 1.5e5, 5e5, 1.5e6, 5e6",
         Needs({{TurretBase, 1500}, {Ventilation, 1000}, {Suspension, 500}})},
        {CannonBreech, "Cannon Breech", "500", "75", "1", "4", "75", 3000,
         "1.5e5, 5e5, 1.5e6, 5e6, 1.5e7",
         Needs({{Ventilation, 1500}, {Suspension, 500}, {DriversUnit, 500}})},
        {Radiators, "Radiators", "1000", "150", "1", "3", "125", 4000,
         "5e5, 1.5e6, 5e6, 1.5e7, 5e7",
         Needs({{Suspension, 1500}, {DriversUnit, 1000}, {CannonBreech, 500}})},
        {Shells, "Shells", "2000", "300", "1", "2", "250", 3000, "1.5e6, 5e6, 1.5e7, 5e7, 1.5e8",
         Needs({{DriversUnit, 2000}, {CannonBreech, 1000}, {Radiators, 1000}})},
        {FuelTanks, "Fuel Tanks", "5000", "751", "0", "0", "500", 2500,
         "5e6, 1.5e7, 5e7, 1.5e8, 5e8",
         Needs({{CannonBreech, 1000}, {Radiators, 2000}, {Shells, 500}})},
        {RearPlate, "Rear Plate", "10000", "1500", "100", "4", "1000", 4000,
         "1.5e7, 5e7, 1.5e8, 5e8, 1.5e9",
         Needs({{Radiators, 3000}, {Shells, 500}, {FuelTanks, 500}})},
        {TrackPlates, "Track Plates", "10000", "1500", "100", "3", "1000", 4000,
         "5e7, 1.5e8, 5e8, 1.5e9, 5e9",
         Needs({{Shells, 1500}, {FuelTanks, 1000}, {RearPlate, 500}})},
        {FrontPlates, "Front Plates", "30000", "4500", "100", "2", "2500", 2000,
         "1.5e8, 5e8, 1.5e9, 5e9, 1.5e10",
         Needs({{FuelTanks, 1000}, {RearPlate, 1000}, {TrackPlates, 500}})},
        {MachineGuns, "Machine Guns", "50000", "7600", "0", "0", "4000", 5000,
         "5e8, 1.5e9, 5e9, 1.5e10, 5e10",
         Needs({{RearPlate, 2500}, {TrackPlates, 1000}, {FrontPlates, 500}})},
        {SideSkirts, "Side Skirts", "100000", "15000", "1000", "3", "10000", 4000,
         "1.5e9, 5e9, 1.5e10, 5e10, 1.5e11",
         Needs({{TrackPlates, 2000}, {FrontPlates, 1500}, {MachineGuns, 1000}})},
        {Turret, "Turret", "50000", "7510", "150", "4", "4000", 5000,
         "5e9, 1.5e10, 5e10, 1.5e11, 5e11",
         Needs({{FrontPlates, 1000}, {MachineGuns, 1500}, {SideSkirts, 1000}})},
        {BottomHull, "Bottom Hull", "100000", "15000", "150", "3", "10000", 4000,
         "1.5e10, 5e10, 1.5e11, 5e11, 1.5e12",
         Needs({{MachineGuns, 3000}, {SideSkirts, 1500}, {Turret, 2000}})},
        {Wheels, "Wheels", "200000", "30000", "150", "2", "20000", 3000,
         "5e10, 1.5e11, 5e11, 1.5e12, 5e12",
         Needs({{SideSkirts, 1500}, {Turret, 2500}, {BottomHull, 1000}})},
        {ExteriorAttachments, "Exterior Attachments", "500000", "75150", "0", "0", "50000", 5000,
         "1.5e11, 5e11, 1.5e12, 5e12, 1.5e13",
         Needs({{Turret, 3000}, {BottomHull, 1500}, {Wheels, 1000}})},
        {Tracks, "Tracks", "1000000", "150000", "0", "0", "100000", 4000,
         "5e11, 1.5e12, 5e12, 1.5e13, 5e13",
         Needs({{BottomHull, 2500}, {Wheels, 1500}, {ExteriorAttachments, 1000}})},
        {TopHull, "Top Hull", "2000000", "300000", "0", "0", "200000", 2000,
         "1.5e12, 5e12, 1.5e13, 5e13, 1.5e14",
         Needs({{Wheels, 2000}, {ExteriorAttachments, 2000}, {Tracks, 1000}})},
        {MainGun, "Main Gun", "4000000", "600000", "0", "0", "400000", 4000,
         "5e12, 1.5e13, 5e13, 1.5e14, 5e14", EveryEarlierPartComplete(), "All max"},
};

}  // namespace

// This vehicle's opening price is zero. NAME and PARTS are constants of this translation unit, so
// they are ready before any design can be constructed.
TigerGameDesign::TigerGameDesign() : VehicleGameDesign(BigNumber(0), LoadPartTable(NAME, PARTS)) {}

std::string_view TigerGameDesign::Name() const {
    return NAME;
}

}  // namespace tankyard
