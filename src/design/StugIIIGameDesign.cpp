#include "design/StugIIIGameDesign.h"

#include "design/ScientificAmount.h"
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"

namespace tankyard {

// Each row: name, start, increment, stepIncrease, step, production, upgrade costs, stages count,
// requirements. Parts are added in id order, so a requirement can only name an earlier part.
StugIIIGameDesign::StugIIIGameDesign() : VehicleGameDesign(BigNumber("15T")) {
    const auto* cannonBreech =
            AddPart("Cannon Breech", 2000000000, 168750000, 0, 0, 8671530,
                    ScientificAmounts({"5e4", "1.5e5", "5e5", "1.5e6", "5e6"}), 1000, std::nullopt);
    const auto* fuelTank = AddPart("Fuel Tank", 4000000000, 168750000, 0, 0, 13007295,
                                   ScientificAmounts({"1.5e5", "5e5", "1.5e6", "5e6", "1.5e7"}),
                                   1000, RequirementMap{{cannonBreech, 100}});
    const auto* driversUnit = AddPart("Driver's Unit", 20000000000, 843750000, 0, 0, 21678825,
                                      ScientificAmounts({"5e5", "1.5e6", "5e6", "1.5e7", "5e7"}),
                                      1500, RequirementMap{{cannonBreech, 300}, {fuelTank, 100}});
    const auto* exhaust =
            AddPart("Exhaust", 40000000000, 2531250000, 0, 0, 34686120,
                    ScientificAmounts({"1.5e6", "5e6", "1.5e7", "5e7", "1.5e8"}), 2500,
                    RequirementMap{{cannonBreech, 500}, {fuelTank, 250}, {driversUnit, 200}});
    const auto* transmission =
            AddPart("Transmission", 100000000000, 6328125000, 0, 0, 91051065,
                    ScientificAmounts({"5e6", "1.5e7", "5e7", "1.5e8", "5e8"}), 3500,
                    RequirementMap{{fuelTank, 700}, {driversUnit, 550}, {exhaust, 400}});
    const auto* engine =
            AddPart("Engine", 200000000000, 12656250000, 200, 4, 182102130,
                    ScientificAmounts({"1.5e7", "5e7", "1.5e8", "5e8", "1.5e9"}), 4000,
                    RequirementMap{{driversUnit, 1000}, {exhaust, 1000}, {transmission, 500}});
    const auto* radiator =
            AddPart("Radiator", 400000000000, 25312500000, 200, 3, 359868495,
                    ScientificAmounts({"5e7", "1.5e8", "5e8", "1.5e9", "5e9"}), 3000,
                    RequirementMap{{exhaust, 1500}, {transmission, 1000}, {engine, 500}});
    const auto* shells =
            AddPart("Shells", 1000000000000, 63281250000, 200, 2, 901839120,
                    ScientificAmounts({"1.5e8", "5e8", "1.5e9", "5e9", "1.5e10"}), 4000,
                    RequirementMap{{transmission, 2000}, {engine, 1000}, {radiator, 500}});
    const auto* turretBasket =
            AddPart("Turret Basket", 2000000000000, 126731250000, 0, 0, 1808014005,
                    ScientificAmounts({"5e8", "1.5e9", "5e9", "1.5e10", "5e10"}), 2000,
                    RequirementMap{{engine, 2000}, {radiator, 1000}, {shells, 1000}});
    const auto* machineGun =
            AddPart("Machine Gun", 4000000000000, 253125000000, 300, 4, 3611692245,
                    ScientificAmounts({"1.5e9", "5e9", "1.5e10", "5e10", "1.5e11"}), 5000,
                    RequirementMap{{radiator, 1000}, {shells, 2000}, {turretBasket, 500}});
    const auto* suspension =
            AddPart("Suspension", 4000000000000, 253125000000, 300, 3, 3611692245,
                    ScientificAmounts({"5e9", "1.5e10", "5e10", "1.5e11", "5e11"}), 4000,
                    RequirementMap{{shells, 3000}, {turretBasket, 1000}, {machineGun, 500}});
    const auto* rearPlate =
            AddPart("Rear Plate", 4000000000000, 253125000000, 300, 2, 3611692245,
                    ScientificAmounts({"1.5e10", "5e10", "1.5e11", "5e11", "1.5e12"}), 5000,
                    RequirementMap{{turretBasket, 1500}, {machineGun, 1000}, {suspension, 500}});
    const auto* frontPlate =
            AddPart("Front Plate", 20000000000000, 1267312500000, 0, 0, 18067132755,
                    ScientificAmounts({"5e10", "1.5e11", "5e11", "1.5e12", "5e12"}), 3000,
                    RequirementMap{{machineGun, 2000}, {suspension, 1000}, {rearPlate, 500}});
    const auto* rollers =
            AddPart("Rollers", 40000000000000, 2531250000000, 0, 0, 36129929745,
                    ScientificAmounts({"1.5e11", "5e11", "1.5e12", "5e12", "1.5e13"}), 3000,
                    RequirementMap{{suspension, 2500}, {rearPlate, 1000}, {frontPlate, 500}});
    const auto* fenders =
            AddPart("Fenders", 20000000000000, 3796875000000, 400, 4, 54197062500,
                    ScientificAmounts({"5e11", "1.5e12", "5e12", "1.5e13", "5e13"}), 4000,
                    RequirementMap{{rearPlate, 2000}, {frontPlate, 1000}, {rollers, 1000}});
    const auto* bottomHull =
            AddPart("Bottom Hull", 40000000000000, 6328125000000, 400, 3, 90313984950,
                    ScientificAmounts({"1.5e12", "5e12", "1.5e13", "5e13", "1.5e14"}), 5000,
                    RequirementMap{{frontPlate, 1000}, {rollers, 1500}, {fenders, 1000}});
    const auto* casemate =
            AddPart("Casemate", 80000000000000, 12656250000000, 400, 2, 180627969900,
                    ScientificAmounts({"5e12", "1.5e13", "5e13", "1.5e14", "5e14"}), 4000,
                    RequirementMap{{rollers, 3000}, {fenders, 1500}, {bottomHull, 2000}});
    const auto* wheels =
            AddPart("Wheels", 200000000000000, 25312500000000, 0, 0, 361255939800,
                    ScientificAmounts({"1.5e13", "5e13", "1.5e14", "5e14", "1.5e15"}), 3000,
                    RequirementMap{{fenders, 1500}, {bottomHull, 2500}, {casemate, 1000}});
    const auto* exteriorAttachments =
            AddPart("Exterior Attachments", 400000000000000, 50625000000000, 0, 0, 722511879600,
                    ScientificAmounts({"5e13", "1.5e14", "5e14", "1.5e15", "5e16"}), 5000,
                    RequirementMap{{bottomHull, 3000}, {casemate, 1500}, {wheels, 1000}});
    const auto* topHull =
            AddPart("Top Hull", 800000000000000, 101250000000000, 0, 0, 1445023759200,
                    ScientificAmounts({"1.5e14", "5e14", "1.5e15", "5e15", "1.5e17"}), 4000,
                    RequirementMap{{casemate, 2500}, {wheels, 1500}, {exteriorAttachments, 1000}});
    AddPart("Tracks", 2000000000000000, 253125000000000, 0, 0, 3612559398000,
            ScientificAmounts({"5e14", "1.5e15", "5e15", "1.5e16", "5e17"}), 2000,
            RequirementMap{{wheels, 2000}, {exteriorAttachments, 2000}, {topHull, 1000}});
    AddPart("Main Gun", 4000000000000000, 506250000000000, 0, 0, 7225118796000,
            ScientificAmounts({"1.5e15", "5e15", "1.5e16", "5e16", "1.5e18"}), 5000,
            AllPartsCompleted(), "Allmax");
}

}  // namespace tankyard
