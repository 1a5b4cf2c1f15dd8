#include "design/T34GameDesign.h"

#include "design/ScientificAmount.h"
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"

namespace tankyard {

// Each row: name, start, increment, stepIncrease, step, production, upgrade costs, stages count,
// requirements. Parts are added in id order, so a requirement can only name an earlier part.
T34GameDesign::T34GameDesign() : VehicleGameDesign(BigNumber("15M")) {
    const auto* transmission =
            AddPart("Transmission", 500, 75, 0, 0, 50,
                    ScientificAmounts({"500", "1500", "5000", "1.5e4", "5e4"}), 1000, std::nullopt);
    const auto* driversUnit = AddPart("Driver's Unit", 1000, 75, 0, 0, 75,
                                      ScientificAmounts({"1500", "5000", "1.5e4", "5e4", "1.5e5"}),
                                      1000, RequirementMap{{transmission, 100}});
    const auto* suspension = AddPart("Suspension", 5000, 375, 0, 0, 125,
                                     ScientificAmounts({"5000", "1.5e4", "5e4", "1.5e5", "5e5"}),
                                     1500, RequirementMap{{transmission, 300}, {driversUnit, 100}});
    const auto* intake =
            AddPart("Intake", 10000, 1125, 0, 0, 200,
                    ScientificAmounts({"1.5e4", "5e4", "1.5e5", "5e5", "1.5e6"}), 2500,
                    RequirementMap{{transmission, 500}, {driversUnit, 250}, {suspension, 200}});
    const auto* cannonBreech =
            AddPart("Cannon Breech", 25000, 2813, 0, 0, 525,
                    ScientificAmounts({"5e4", "1.5e5", "5e5", "1.5e6", "5e6"}), 3500,
                    RequirementMap{{driversUnit, 700}, {suspension, 550}, {intake, 400}});
    const auto* exhaust =
            AddPart("Exhaust", 50000, 5625, 100, 4, 1050,
                    ScientificAmounts({"1.5e5", "5e5", "1.5e6", "5e6", "1.5e7"}), 4000,
                    RequirementMap{{suspension, 1000}, {intake, 1000}, {cannonBreech, 500}});
    const auto* engine =
            AddPart("Engine", 100000, 11250, 100, 3, 2075,
                    ScientificAmounts({"5e5", "1.5e6", "5e6", "1.5e7", "5e7"}), 3000,
                    RequirementMap{{intake, 1500}, {cannonBreech, 1000}, {exhaust, 500}});
    const auto* fuelTanks =
            AddPart("Fuel Tanks", 250000, 28125, 100, 2, 5200,
                    ScientificAmounts({"1.5e6", "5e6", "1.5e7", "5e7", "1.5e8"}), 4000,
                    RequirementMap{{cannonBreech, 2000}, {exhaust, 1000}, {engine, 500}});
    const auto* shells =
            AddPart("Shells", 500000, 56325, 0, 0, 10425,
                    ScientificAmounts({"5e6", "1.5e7", "5e7", "1.5e8", "5e8"}), 2000,
                    RequirementMap{{exhaust, 2000}, {engine, 1000}, {fuelTanks, 1000}});
    const auto* machineGun =
            AddPart("Machine Gun", 1000000, 112500, 150, 4, 20825,
                    ScientificAmounts({"1.5e7", "5e7", "1.5e8", "5e8", "1.5e9"}), 5000,
                    RequirementMap{{engine, 1000}, {fuelTanks, 2000}, {shells, 500}});
    const auto* radiators =
            AddPart("Radiators", 1000000, 112500, 150, 3, 20825,
                    ScientificAmounts({"5e7", "1.5e8", "5e8", "1.5e9", "5e9"}), 4000,
                    RequirementMap{{fuelTanks, 3000}, {shells, 1000}, {machineGun, 500}});
    const auto* dividers =
            AddPart("Dividers", 1000000, 112500, 150, 2, 20825,
                    ScientificAmounts({"1.5e8", "5e8", "1.5e9", "5e9", "1.5e10"}), 5000,
                    RequirementMap{{shells, 1500}, {machineGun, 1000}, {radiators, 500}});
    const auto* frontPlate =
            AddPart("Front Plate", 5000000, 563250, 0, 0, 104175,
                    ScientificAmounts({"5e8", "1.5e9", "5e9", "1.5e10", "5e10"}), 3000,
                    RequirementMap{{machineGun, 2000}, {radiators, 1000}, {dividers, 500}});
    const auto* rearPlate =
            AddPart("Rear Plate", 10000000, 1125000, 0, 0, 208325,
                    ScientificAmounts({"1.5e9", "5e9", "1.5e10", "5e10", "1.5e11"}), 3000,
                    RequirementMap{{radiators, 2500}, {dividers, 1000}, {frontPlate, 500}});
    const auto* turret =
            AddPart("Turret", 5000000, 1687500, 300, 4, 312500,
                    ScientificAmounts({"5e9", "1.5e10", "5e10", "1.5e11", "5e11"}), 4000,
                    RequirementMap{{dividers, 2000}, {frontPlate, 1000}, {rearPlate, 1000}});
    const auto* mudGuards =
            AddPart("Mud Guards", 10000000, 2812500, 300, 3, 520750,
                    ScientificAmounts({"1.5e10", "5e10", "1.5e11", "5e11", "1.5e12"}), 5000,
                    RequirementMap{{frontPlate, 1000}, {rearPlate, 1500}, {turret, 1000}});
    const auto* bottomHull =
            AddPart("Bottom Hull", 20000000, 5625000, 300, 2, 1041500,
                    ScientificAmounts({"5e10", "1.5e11", "5e11", "1.5e12", "5e12"}), 4000,
                    RequirementMap{{rearPlate, 3000}, {turret, 1500}, {mudGuards, 2000}});
    const auto* wheels =
            AddPart("Wheels", 50000000, 11250000, 0, 0, 2083000,
                    ScientificAmounts({"1.5e11", "5e11", "1.5e12", "5e12", "1.5e13"}), 3000,
                    RequirementMap{{turret, 1500}, {mudGuards, 2500}, {bottomHull, 1000}});
    const auto* exteriorAttachments =
            AddPart("Exterior Attachments", 100000000, 22500000, 0, 0, 4166000,
                    ScientificAmounts({"5e11", "1.5e12", "5e12", "1.5e13", "5e13"}), 5000,
                    RequirementMap{{mudGuards, 3000}, {bottomHull, 1500}, {wheels, 1000}});
    const auto* tracks = AddPart(
            "Tracks", 200000000, 45000000, 0, 0, 8332000,
            ScientificAmounts({"1.5e12", "5e12", "1.5e13", "5e13", "1.5e14"}), 4000,
            RequirementMap{{bottomHull, 2500}, {wheels, 1500}, {exteriorAttachments, 1000}});
    AddPart("Top Hull", 500000000, 112500000, 0, 0, 20830000,
            ScientificAmounts({"5e12", "1.5e13", "5e13", "1.5e14", "5e14"}), 2000,
            RequirementMap{{wheels, 2000}, {exteriorAttachments, 2000}, {tracks, 1000}});
    AddPart("Main Gun", 1000000000, 225000000, 0, 0, 41660000,
            ScientificAmounts({"1.5e13", "5e13", "1.5e14", "5e14", "1.5e15"}), 5000,
            AllPartsCompleted(), "All max");
}

}  // namespace tankyard
