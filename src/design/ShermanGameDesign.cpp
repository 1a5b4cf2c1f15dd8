/*
 * Lists the 22 parts of one vehicle as a compile-time table of texts, which the constructor has
 * LoadPartTable turn into part objects for the base class. Rows refer to each other through the
 * PartId names, so the enum and the table must keep the same order. The amounts are parsed only
 * when a design is constructed, so a mistyped one compiles and then throws.
 */
#include "design/ShermanGameDesign.h"

#include <cstdint>
#include <string_view>

#include "design/PartRow.h"
#include "design/PartTable.h"
#include "numbers/BigNumber.h"

namespace tankyard {

namespace {

// Returned by Name() and put in front of LoadPartTable's error messages. It views a literal, so it
// stays valid for the whole program.
constexpr std::string_view NAME = "Sherman";

// A part's id is its row in PARTS, counted from 1.
enum PartId : int32_t {
    // Later names count on from 1, so Ventilation is 2 and MainGun 22. A part inserted here needs
    // its row at the same place in PARTS; if the two orders differ, the loader throws on the first
    // row whose id is not its position.
    Transmission = 1,
    Ventilation,
    DriversUnit,
    // From here to Tracks, each row requires the three parts just before it; this one names parts
    // 1, 2 and 3.
    Suspension,
    CannonBreech,
    // First row with a non-zero stepIncrease. Radiator, Shells and Engine share 200 with steps 4,
    // 3 and 2; FuelTanks to RearPlate repeat the pattern with 300, and TrackPlates to Turret with
    // 400.
    Radiator,
    Shells,
    Engine,
    TurretBasket,
    FuelTanks,
    MachineGuns,
    RearPlate,
    Skirts,
    // Turret requires 3000 stages of this part, which is its full count. Lowering its stagesCount
    // alone would make loading the Turret row throw.
    FrontPlate,
    // Its start is 1e10, half of FrontPlate's 2e10, so start values do not rise with every row.
    TrackPlates,
    BottomHull,
    Turret,
    Wheels,
    ExteriorAttachments,
    TopHull,
    Tracks,
    // Must stay last: its requirement is expanded into the rows above it, here 21 parts with 69500
    // stages in all. The text "All max" is shown in place of that list.
    MainGun,
};

// Columns: id, name, start, increment, stepIncrease, step, production, stagesCount,
// upgradeCosts, requirements (earlier part, stages built) and, where the designers gave one, the
// requirement text.
constexpr PartRow PARTS[] = {
        {Transmission, "Transmission", "1000000", "11250", "0", "0", "1050", 1000,
         "5000, 1.5e4, 5e4, 1.5e5, 5e5", NoRequirements()},
        {Ventilation, "Ventilation", "2000000", "11250", "0", "0", "1575", 1000,
         "1.5e4, 5e4, 1.5e5, 5e5, 1.5e6", Needs({{Transmission, 100}})},
        {DriversUnit, "Driver's Unit", "10000000", "56250", "0", "0", "2625", 1500,
         "5e4, 1.5e5, 5e5, 1.5e6, 5e6", Needs({{Transmission, 300}, {Ventilation, 100}})},
        {Suspension, "Suspension", "20000000", "168750", "0", "0", "4200", 2500,
         "1.5e5, 5e5, 1.5e6, 5e6, 1.5e7",
         Needs({{Transmission, 500}, {Ventilation, 250}, {DriversUnit, 200}})},
        {CannonBreech, "Cannon Breech", "50000000", "421875", "0", "0", "11025", 3500,
         "5e5, 1.5e6, 5e6, 1.5e7, 5e7",
         Needs({{Ventilation, 700}, {DriversUnit, 550}, {Suspension, 400}})},
        {Radiator, "Radiator", "100000000", "843750", "200", "4", "22050", 4000,
         "1.5e6, 5e6, 1.5e7, 5e7, 1.5e8",
         Needs({{DriversUnit, 1000}, {Suspension, 1000}, {CannonBreech, 500}})},
        {Shells, "Shells", "200000000", "1687500", "200", "3", "43575", 3000,
         "5e6, 1.5e7, 5e7, 1.5e8, 5e8",
         Needs({{Suspension, 1500}, {CannonBreech, 1000}, {Radiator, 500}})},
        {Engine, "Engine", "500000000", "4218750", "200", "2", "109200", 4000,
         "1.5e7, 5e7, 1.5e8, 5e8, 1.5e9",
         Needs({{CannonBreech, 2000}, {Radiator, 1000}, {Shells, 500}})},
        {TurretBasket, "Turret Basket", "1000000000", "8448750", "0", "0", "218925", 2000,
         "5e7, 1.5e8, 5e8, 1.5e9, 5e9", Needs({{Radiator, 2000}, {Shells, 1000}, {Engine, 1000}})},
        {FuelTanks, "Fuel Tanks", "2000000000", "16875000", "300", "4", "437325", 5000,
         "1.5e8, 5e8, 1.5e9, 5e9, 1.5e10",
         Needs({{Shells, 1000}, {Engine, 2000}, {TurretBasket, 500}})},
        {MachineGuns, "Machine Guns", "2000000000", "16875000", "300", "3", "437325", 4000,
         "5e8, 1.5e9, 5e9, 1.5e10, 5e10",
         Needs({{Engine, 3000}, {TurretBasket, 1000}, {FuelTanks, 500}})},
        {RearPlate, "Rear Plate", "2000000000", "16875000", "300", "2", "437325", 5000,
         "1.5e9, 5e9, 1.5e10, 5e10, 1.5e11",
         Needs({{TurretBasket, 1500}, {FuelTanks, 1000}, {MachineGuns, 500}})},
        {Skirts, "Skirts", "10000000000", "84487500", "0", "0", "2187675", 3000,
         "5e9, 1.5e10, 5e10, 1.5e11, 5e11",
         Needs({{FuelTanks, 2000}, {MachineGuns, 1000}, {RearPlate, 500}})},
        {FrontPlate, "Front Plate", "20000000000", "168750000", "0", "0", "4374825", 3000,
         "1.5e10, 5e10, 1.5e11, 5e11, 1.5e12",
         Needs({{MachineGuns, 2500}, {RearPlate, 1000}, {Skirts, 500}})},
        {TrackPlates, "Track Plates", "10000000000", "253125000", "400", "4", "6562500", 4000,
         "5e10, 1.5e11, 5e11, 1.5e12, 5e12",
         Needs({{RearPlate, 2000}, {Skirts, 1000}, {FrontPlate, 1000}})},
        {BottomHull, "Bottom Hull", "20000000000", "421875000", "400", "3", "10935750", 5000,
         "1.5e11, 5e11, 1.5e12, 5e12, 1.5e13",
         Needs({{Skirts, 1000}, {FrontPlate, 1500}, {TrackPlates, 1000}})},
        {Turret, "Turret", "40000000000", "843750000", "400", "2", "21871500", 4000,
         "5e11, 1.5e12, 5e12, 1.5e13, 5e13",
         Needs({{FrontPlate, 3000}, {TrackPlates, 1500}, {BottomHull, 2000}})},
        {Wheels, "Wheels", "100000000000", "1687500000", "0", "0", "43743000", 3000,
         "1.5e12, 5e12, 1.5e13, 5e13, 1.5e14",
         Needs({{TrackPlates, 1500}, {BottomHull, 2500}, {Turret, 1000}})},
        {ExteriorAttachments, "Exterior Attachments", "200000000000", "3375000000", "0", "0",
         "87486000", 5000, "5e12, 1.5e13, 5e13, 1.5e14, 5e14",
         Needs({{BottomHull, 3000}, {Turret, 1500}, {Wheels, 1000}})},
        {TopHull, "Top Hull", "400000000000", "6750000000", "0", "0", "174972000", 4000,
         "1.5e13, 5e13, 1.5e14, 5e14, 1.5e15",
         Needs({{Turret, 2500}, {Wheels, 1500}, {ExteriorAttachments, 1000}})},
        {Tracks, "Tracks", "1000000000000", "16875000000", "0", "0", "437430000", 2000,
         "5e13, 1.5e14, 5e14, 1.5e15, 5e16",
         Needs({{Wheels, 2000}, {ExteriorAttachments, 2000}, {TopHull, 1000}})},
        {MainGun, "Main Gun", "2000000000000", "33750000000", "0", "0", "874860000", 5000,
         "1.5e14, 5e14, 1.5e15, 5e15, 1.5e17", EveryEarlierPartComplete(), "All max"},
};

}  // namespace

// The price text is read by BigNumber itself, not by ScientificAmount, which the start, increment,
// production and upgrade columns go through.
ShermanGameDesign::ShermanGameDesign()
    : VehicleGameDesign(BigNumber("1.5T"), LoadPartTable(NAME, PARTS)) {}

std::string_view ShermanGameDesign::Name() const {
    return NAME;
}

}  // namespace tankyard
